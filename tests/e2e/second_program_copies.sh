#!/usr/bin/env bash
# A first Glyphor gathers a line and ends its windows with no clipboard manager running, so it
# waits, windowless, serving the line. A second Glyphor then copies its own line: the first
# one ends, and the clipboard holds the second one's line.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start

glyphor_start_editor
FIRST_PID=$GLYPHOR_PID
press_segments "$W" 5 # the middle bar's left half, bit 5 of the first byte
click_control "$W" Command_Zwischenablage
window_id "Zwischenablage" >/dev/null || fail "the collection window did not appear"
click_control "$W" Zeichen
xdotool key ctrl+x # "Ende"
wait_until no_window_titled "$editor_title" Zwischenablage ||
    fail "the first program's windows did not close"
gathered=$'\r\nCase "": i2cOut 32 : i2cOut 0'
wait_until clipboard_is "$gathered" || true
expect_eq "the first program's gathered line" "$(printf '%s' "$gathered" | od -c)" \
    "$(clipboard | od -c)"
kill -0 "$FIRST_PID" || fail "the first program ended and took its line with it"
echo "ok: the first program waits without a window"

glyphor_start_editor
click_control "$W" Command_copy
wait_for_exit "$FIRST_PID" || fail "the first program runs on after the second one copied"
expect_eq "the first program's exit status" 0 "$EXIT_STATUS"
expect_eq "the clipboard" 'Case "": i2cOut 0 : i2cOut 0' "$(clipboard)"
kill -0 "$GLYPHOR_PID" || fail "the second program ended"
echo "ok: the second program runs on"
