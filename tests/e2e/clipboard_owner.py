#!/usr/bin/env python3
"""A clipboard owner of a kind the program must cope with.

    clipboard_owner.py hung
    clipboard_owner.py incr TEXTFILE
    clipboard_owner.py string TEXTFILE

hung: takes CLIPBOARD and then never reads its events, so it never answers a request, as a
frozen program, a stopped debugger or a stuck remote-desktop client does.
incr: serves the file's text as UTF8_STRING in pieces of 4,000 bytes (INCR), whatever its size.
string: has no UTF8_STRING (refuses it) and serves the text as STRING, in Latin-1.

It prints "ready" once it owns the clipboard, and "served" after each whole answer.
"""
import sys
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event

mode = sys.argv[1]
d = display.Display()
atom = d.intern_atom
CLIPBOARD, TARGETS, UTF8, INCR = atom("CLIPBOARD"), atom("TARGETS"), atom("UTF8_STRING"), atom("INCR")
window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
window.set_selection_owner(CLIPBOARD, X.CurrentTime)
d.flush()
print("ready", flush=True)
if mode == "hung":
    while True:
        time.sleep(3600)

text = open(sys.argv[2], encoding="utf-8").read()
data = text.encode("utf-8" if mode == "incr" else "latin-1")
offered = [TARGETS, UTF8 if mode == "incr" else Xatom.STRING]
PIECE = 4000
pending = {}  # (requestor id, property) -> remaining bytes of an INCR transfer


def notify(request, prop):
    request.requestor.send_event(event.SelectionNotify(
        time=request.time, requestor=request.requestor, selection=request.selection,
        target=request.target, property=prop), event_mask=0)


while True:
    e = d.next_event()
    if e.type == X.SelectionRequest:
        prop = e.property or e.target
        if e.target == TARGETS:
            e.requestor.change_property(prop, Xatom.ATOM, 32, offered)
            notify(e, prop)
        elif e.target == offered[1]:
            if mode == "incr":
                # The requestor's deletion of the INCR property asks for the first piece.
                e.requestor.change_attributes(event_mask=X.PropertyChangeMask)
                pending[(e.requestor.id, prop)] = (e.requestor, data)
                e.requestor.change_property(prop, INCR, 32, [len(data)])
            else:
                e.requestor.change_property(prop, Xatom.STRING, 8, data)
                print("served", flush=True)
            notify(e, prop)
        else:
            notify(e, X.NONE)
        d.flush()
    elif e.type == X.PropertyNotify and e.state == X.PropertyDelete:
        key = (e.window.id, e.atom)
        if key in pending:
            requestor, rest = pending[key]
            piece, rest = rest[:PIECE], rest[PIECE:]
            requestor.change_property(e.atom, UTF8, 8, piece)
            if piece:
                pending[key] = (requestor, rest)
            else:
                del pending[key]
                print("served", flush=True)
            d.flush()
    elif e.type == X.SelectionClear:
        sys.exit(0)
