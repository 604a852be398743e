#!/usr/bin/env bash
# On a Wayland desktop a program can hold the clipboard and never send its text: here a wl-copy
# stopped after it took the clipboard. Qt waits for such a source on the event loop whenever the
# program reads, so the program reads only when the user pastes: not at start-up, not when the
# keyboard focus comes back, not when another program takes the clipboard. The program's
# Wayland traffic says when it asks a source for its text. An explicit paste asks once, gives up
# on the silent source, and the window works on.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
# shellcheck source=SCRIPTDIR/../xsession/wayland_only.sh
source "$(dirname "$0")/../xsession/wayland_only.sh"
wayland_session_start

# The requests for a source's text, and the clipboard's owners the compositor announced.
text_requests() { grep -acE -- '-> wl_data_offer@[0-9]+\.receive\(' "$GLYPHOR_LOG" || true; }
owners_announced() { grep -acE 'wl_data_device@[0-9]+\.selection\(' "$GLYPHOR_LOG" || true; }
owners_announced_over() { [ "$(owners_announced)" -gt "$1" ]; }
text_requested() { [ "$(text_requests)" -ge 1 ]; }
offers_text() { timeout 5 wl-paste --list-types 2>/dev/null | grep -q '^text/plain'; }

# A wl-copy that takes the clipboard with a code line and is then stopped: it never sends it.
silent_copy() { # text
    wayland_copy "$1"
    local owner=${EXTRA_PIDS##* }
    wait_until offers_text || fail "wl-copy did not take the clipboard"
    kill -STOP "$owner"
}

silent_copy 'x: 1,2'
glyphor_start_wayland
wait_until wayland_has_focus || fail "the editor window never got the keyboard focus"
expect_eq "text asked for at start-up" 0 "$(text_requests)"

# Another program takes the clipboard; on weston it takes the keyboard focus for a moment, so
# the window also gets the focus back. Then a silent one again.
announced=$(owners_announced)
wayland_copy 'y: 3,4'
wait_until owners_announced_over "$announced" ||
    fail "the program was not told of the new owner"
wait_until wayland_has_focus || fail "the editor window did not get the keyboard focus back"
announced=$(owners_announced)
silent_copy 'z: 5,6'
wait_until owners_announced_over "$announced" ||
    fail "the program was not told of the silent owner"
wait_until wayland_has_focus || fail "the editor window did not get the keyboard focus back"
expect_eq "text asked for on changes of owner and focus" 0 "$(text_requests)"

# Strg+V asks the silent source (Qt asks for each form of text it knows) and waits for it once,
# for about a second, in vain. The window then works on: it copies its own line, the empty
# character's, which another program reads from it; that program takes the keyboard focus for a
# moment, and the window asks nothing again when it comes back.
xdotool key ctrl+v
wait_until text_requested || fail "Strg+V did not ask for the clipboard's text"
xdotool key ctrl+c
line='Case "": i2cOut 0 : i2cOut 0'
wait_until wayland_clipboard_is "$line" || true
expect_eq "Strg+C after a paste from the silent source" "$line" "$(wayland_clipboard)"
wait_until wayland_has_focus || fail "the editor window did not get the keyboard focus back"
expect_eq "waits for the silent source" 1 "$(grep -ac 'timeout reading from pipe' "$GLYPHOR_LOG")"
