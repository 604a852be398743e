#!/usr/bin/env python3
"""Presses a window's close box the way the window manager does, and waits until it is gone.

Usage: close_window.py WINDOW [SECONDS]. Exits 0 once the window has been unmapped or destroyed,
1 if it is still there after SECONDS (default 10), 2 if it cannot be closed this way.

A user can press the close box only once the window manager has framed and shown the window, so
the message goes out once the window is viewable and, with a window manager running, in the
normal state. Like the window manager's, the message is a WM_PROTOCOLS / WM_DELETE_WINDOW client
message to the client window itself (not its frame), with no event mask, so that only the
window's owner receives it, and with a server timestamp instead of CurrentTime.

The connection is closed only after a round trip. The X server reads a client's requests only
when it gets round to that client; if by then the client has hung up, the server drops it along
with the requests still unread. A message that was merely flushed before closing is therefore
lost whenever the server is busy, as it is while the window manager takes on a new window.
"""
import select
import sys
import time

from Xlib import X, Xatom, display, error
from Xlib.protocol import event

NORMAL_STATE = 1


class Closer:
    def __init__(self, window_id, timeout):
        self.display = display.Display()
        self.window = self.display.create_resource_object("window", window_id)
        self.deadline = time.monotonic() + timeout
        self.gone = False
        self.atom = self.display.intern_atom

    def run(self):
        # Selected before anything is looked at, so no change after the look is missed.
        missing = error.CatchError(error.BadWindow)
        self.window.change_attributes(event_mask=X.StructureNotifyMask | X.PropertyChangeMask,
                                      onerror=missing)
        self.display.sync()
        if missing.get_error():
            return fail("window %#x does not exist" % self.window.id, 2)
        if not self.wait_for(self.pressable):
            return fail("window %#x was not shown" % self.window.id)
        if self.atom("WM_DELETE_WINDOW") not in self.protocols():
            return fail("window %#x takes no WM_DELETE_WINDOW" % self.window.id, 2)
        self.send_delete()
        if not self.wait_for(lambda: self.gone):
            return fail("window %#x did not close" % self.window.id)
        return 0

    def send_delete(self):
        # Only an unmap from here on is the window's answer.
        self.wait_for(lambda: True)
        self.gone = False
        message = event.ClientMessage(
            window=self.window, client_type=self.atom("WM_PROTOCOLS"),
            data=(32, [self.atom("WM_DELETE_WINDOW"), self.server_time(), 0, 0, 0]))
        self.window.send_event(message, event_mask=X.NoEventMask, propagate=False)
        self.display.sync()  # the server has delivered it before this connection may close

    def pressable(self):
        try:
            if self.window.get_attributes().map_state != X.IsViewable:
                return False
        except error.BadWindow:
            return False
        if not self.window_manager_running():
            return True
        state = self.window.get_full_property(self.atom("WM_STATE"), self.atom("WM_STATE"))
        return state is not None and len(state.value) > 0 and state.value[0] == NORMAL_STATE

    def window_manager_running(self):
        root = self.display.screen().root
        check = root.get_full_property(self.atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW)
        return check is not None and len(check.value) > 0

    def protocols(self):
        value = self.window.get_full_property(self.atom("WM_PROTOCOLS"), Xatom.ATOM)
        return list(value.value) if value else []

    def server_time(self):
        """The server's current time: a window manager stamps the message with the click's."""
        stamp = self.display.screen().root.create_window(
            -1, -1, 1, 1, 0, 0, window_class=X.InputOnly, event_mask=X.PropertyChangeMask)
        name = self.atom("_GLYPHOR_CLOSE_TIME")
        stamp.change_property(name, Xatom.STRING, 8, b"")
        found = []
        self.wait_for(lambda: bool(found), lambda e: e.type == X.PropertyNotify and
                      e.window.id == stamp.id and e.atom == name and found.append(e.time))
        stamp.destroy()
        return found[0] if found else X.CurrentTime

    def wait_for(self, condition, on_event=None):
        """Handles events until condition() holds; False if the deadline passes first."""
        while True:
            while self.display.pending_events():
                e = self.display.next_event()
                if e.type in (X.UnmapNotify, X.DestroyNotify) and e.window.id == self.window.id:
                    self.gone = True
                if on_event:
                    on_event(e)
            if condition():
                return True
            left = self.deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([self.display], [], [], min(left, 0.1))


def fail(message, status=1):
    print("close_window.py: " + message, file=sys.stderr)
    return status


def main():
    timeout = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
    closer = Closer(int(sys.argv[1], 0), timeout)
    try:
        status = closer.run()
    finally:
        closer.display.close()
    sys.exit(status)


if __name__ == "__main__":
    main()
