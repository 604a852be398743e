#!/usr/bin/env python3
"""A minimal clipboard manager that keeps to the SAVE_TARGETS handshake and nothing more.

It owns CLIPBOARD_MANAGER. Asked to save, it fetches the clipboard's UTF8_STRING from the
current owner, stores it and confirms; it takes the clipboard itself only once the owner has
gone, and then serves the stored text. Unlike xclipboard it never grabs the clipboard while its
owner lives, so a program that waits for someone to take the clipboard would wait forever.
"""
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event

d = display.Display()
atom = d.intern_atom
MANAGER, CLIPBOARD = atom("CLIPBOARD_MANAGER"), atom("CLIPBOARD")
SAVE_TARGETS, TARGETS, UTF8 = atom("SAVE_TARGETS"), atom("TARGETS"), atom("UTF8_STRING")
FETCHED = atom("_TEST_MANAGER_FETCHED")

window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
window.set_selection_owner(MANAGER, X.CurrentTime)
d.flush()
print("ready", flush=True)

pending = None  # the SAVE_TARGETS request being served
saved = None    # the text saved from the owner
owning = False


def notify(request, prop):
    reply = event.SelectionNotify(time=request.time, requestor=request.requestor,
                                  selection=request.selection, target=request.target,
                                  property=prop)
    request.requestor.send_event(reply)
    d.flush()


while True:
    if saved is not None and not owning and d.get_selection_owner(CLIPBOARD) == X.NONE:
        window.set_selection_owner(CLIPBOARD, X.CurrentTime)
        owning = True
        print("took the clipboard", flush=True)
    if not d.pending_events():
        time.sleep(0.02)  # polls for the owner's departure without spinning
        continue
    e = d.next_event()
    if e.type == X.SelectionRequest and e.selection == MANAGER and e.target == SAVE_TARGETS:
        pending = e
        window.convert_selection(CLIPBOARD, UTF8, FETCHED, X.CurrentTime)
        d.flush()
    elif e.type == X.SelectionNotify and e.requestor == window and pending is not None:
        if e.property != X.NONE:
            prop = window.get_full_property(FETCHED, X.AnyPropertyType)
            saved = prop.value if prop else b""
            if isinstance(saved, str):
                saved = saved.encode()
            print("saved", len(saved), flush=True)
            notify(pending, pending.property)
        else:
            notify(pending, X.NONE)
        pending = None
    elif e.type == X.SelectionRequest and e.selection == CLIPBOARD and owning:
        if e.target == TARGETS:
            e.requestor.change_property(e.property, Xatom.ATOM, 32, [TARGETS, UTF8, Xatom.STRING])
            notify(e, e.property)
        elif e.target in (UTF8, Xatom.STRING):
            e.requestor.change_property(e.property, e.target, 8, saved)
            notify(e, e.property)
        else:
            notify(e, X.NONE)
    elif e.type == X.SelectionClear and e.atom == CLIPBOARD:
        owning = False
        saved = None
