#!/usr/bin/env python3
"""Asks the clipboard's owner for its text the way odd or busy clients do, and checks each answer.

    clipboard_requests.py EXPECTED_TEXT

1. Targets the owner does not offer (image/png, a made-up one): each must be answered with no
   data. ICCCM asks for a SelectionNotify with property None; Qt names the requested property
   instead and leaves it unset, which a client reads as no data just the same (xclip prints
   nothing). Either is accepted, data is not.
2. TARGETS: the list must name UTF8_STRING.
3. A burst of 100 requests for UTF8_STRING, each into its own property, with ten requests for
   image/png among them, all sent at once: every request must be answered, the text ones with
   exactly the expected text.
Prints one line per check; exits 1 when one fails or the owner stops answering.
"""
import sys
import time

from Xlib import X, Xatom, display

expected = sys.argv[1].encode()
d = display.Display()
CLIPBOARD, TARGETS = d.intern_atom("CLIPBOARD"), d.intern_atom("TARGETS")
UTF8, PNG = d.intern_atom("UTF8_STRING"), d.intern_atom("image/png")
window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
failures = []


def check(what, ok):
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures.append(what)


def ask(target, prop):
    window.convert_selection(CLIPBOARD, target, prop, X.CurrentTime)


def answers(count, seconds=10):
    """The next count SelectionNotify events, or fewer if the owner falls silent."""
    got = []
    deadline = time.monotonic() + seconds
    while len(got) < count and time.monotonic() < deadline:
        if not d.pending_events():
            time.sleep(0.01)
            continue
        e = d.next_event()
        if e.type == X.SelectionNotify and e.requestor == window:
            got.append(e)
    return got


def text_in(prop):
    value = window.get_full_property(prop, X.AnyPropertyType)
    data = value.value if value else b""
    return data.encode() if isinstance(data, str) else bytes(data)


def no_data(answer):
    return answer.property == X.NONE or window.get_full_property(answer.property,
                                                                  X.AnyPropertyType) is None


for name in ("image/png", "NONEXISTENT"):
    ask(d.intern_atom(name), d.intern_atom("_TEST_ODD"))
    d.flush()
    got = answers(1)
    check(f"a request for {name} is answered with no data", len(got) == 1 and no_data(got[0]))

ask(TARGETS, d.intern_atom("_TEST_TARGETS"))
d.flush()
got = answers(1)
offered = []
if got and got[0].property != X.NONE:
    value = window.get_full_property(got[0].property, Xatom.ATOM)
    offered = list(value.value) if value else []
check("TARGETS names UTF8_STRING", UTF8 in offered)

properties = [d.intern_atom(f"_TEST_BURST_{i}") for i in range(100)]
for i, prop in enumerate(properties):
    ask(UTF8, prop)
    if i % 10 == 0:
        ask(PNG, d.intern_atom("_TEST_BURST_PNG"))
d.flush()
got = answers(110)
text_answers = {e.property: e for e in got if e.target == UTF8}
refused_png = [e for e in got if e.target == PNG and no_data(e)]
check(f"all 110 requests of the burst answered ({len(got)})", len(got) == 110)
check(f"the ten image/png requests among them answered with no data ({len(refused_png)})",
      len(refused_png) == 10)
wrong = [p for p in properties if p not in text_answers or text_in(p) != expected]
check(f"all 100 text requests answered with the text ({100 - len(wrong)})", not wrong)

sys.exit(1 if failures else 0)
