#!/usr/bin/env python3
"""A minimal clipboard manager that keeps to the SAVE_TARGETS handshake and nothing more.

    save_targets_manager.py [save|hold|refuse]

It owns CLIPBOARD_MANAGER. Asked to save, it fetches the clipboard's UTF8_STRING from the
current owner, stores it and confirms: at once (save), or only once it receives SIGUSR1 (hold).
With refuse it answers every request with property None and saves nothing. It takes the
clipboard itself only once the owner has gone, and then serves the stored text. Unlike
xclipboard it never grabs the clipboard while its owner lives, so a program that waits for
someone to take the clipboard would wait forever.

It prints one line per step: ready, asked, saved N, confirmed, refused, took the clipboard.
"""
import signal
import sys
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event

mode = sys.argv[1] if len(sys.argv) > 1 else "save"
if mode not in ("save", "hold", "refuse"):
    sys.exit(f"unknown mode {mode}")

released = False  # hold: the test has let the confirmation go


def release(*_):
    global released
    released = True


signal.signal(signal.SIGUSR1, release)

d = display.Display()
atom = d.intern_atom
MANAGER, CLIPBOARD = atom("CLIPBOARD_MANAGER"), atom("CLIPBOARD")
SAVE_TARGETS, TARGETS, UTF8 = atom("SAVE_TARGETS"), atom("TARGETS"), atom("UTF8_STRING")
FETCHED = atom("_TEST_MANAGER_FETCHED")

window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
window.set_selection_owner(MANAGER, X.CurrentTime)
d.flush()
print("ready", flush=True)

pending = None      # the SAVE_TARGETS request being served
unconfirmed = None  # hold: the request whose confirmation waits for SIGUSR1
saved = None        # the text saved from the owner
owning = False


def notify(request, prop):
    reply = event.SelectionNotify(time=request.time, requestor=request.requestor,
                                  selection=request.selection, target=request.target,
                                  property=prop)
    request.requestor.send_event(reply)
    d.flush()


while True:
    if unconfirmed is not None and released:
        notify(unconfirmed, unconfirmed.property)
        unconfirmed = None
        print("confirmed", flush=True)
    if saved is not None and not owning and d.get_selection_owner(CLIPBOARD) == X.NONE:
        window.set_selection_owner(CLIPBOARD, X.CurrentTime)
        owning = True
        print("took the clipboard", flush=True)
    if not d.pending_events():
        time.sleep(0.02)  # polls for the owner's departure without spinning
        continue
    e = d.next_event()
    if e.type == X.SelectionRequest and e.selection == MANAGER and e.target == SAVE_TARGETS:
        print("asked", flush=True)
        if mode == "refuse":
            notify(e, X.NONE)
            print("refused", flush=True)
            continue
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
            if mode == "hold":
                unconfirmed = pending
            else:
                notify(pending, pending.property)
                print("confirmed", flush=True)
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
