#!/usr/bin/env bash
# A character written elsewhere comes back to be edited: another program puts its code line on
# the clipboard, Ctrl+V with a button focused shows it, a click on a segment changes it, Ctrl+Z
# takes the change back, and Ctrl+C puts the same line on the clipboard again. Also F10 and the
# access keys open the menus for a user without a mouse.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
glyphor_start_editor

# An "8": 185 lights segments 0, 3, 4, 5 and 7, 157 segments 8, 10, 11, 12 and 15 (the bars
# and sides all round, and the middle bar).
eight='Case "8": i2cOut 185 : i2cOut 157'
printf '%s' "$eight" | xclip -selection clipboard -i

# The red cross takes the focus and gives the window the keyboard; on the empty figure it
# changes nothing.
click_control "$W" Command_CLR
xdotool key ctrl+v
sleep 0.5
# Something else on the clipboard first, so that only the program's copy can bring the line back.
printf 'vorher' | xclip -selection clipboard -i
xdotool key ctrl+c
wait_until clipboard_is "$eight" || true
expect_eq "Ctrl+V, then Ctrl+C" "$eight" "$(clipboard)"

# The upper centre stroke (13) is bit 5 of the second byte.
press_segments "$W" 13
xdotool key ctrl+c
wait_until clipboard_is 'Case "8": i2cOut 185 : i2cOut 189' || true
expect_eq "a click on segment 13" 'Case "8": i2cOut 185 : i2cOut 189' "$(clipboard)"

xdotool key ctrl+z
sleep 0.3
xdotool key ctrl+c
wait_until clipboard_is "$eight" || true
expect_eq "Ctrl+Z, then Ctrl+C" "$eight" "$(clipboard)"

# F10 opens "Datei" with no entry chosen: Enter then ends nothing, and Escape twice gives the
# keyboard back to the window.
xdotool key --delay 100 F10 Return
sleep 0.5
kill -0 "$GLYPHOR_PID" || fail "F10, Enter ended the program"
[ "$(window_id "$editor_title")" == "$W" ] || fail "F10, Enter closed the editor window"
echo "ok: F10, Enter ends nothing"
xdotool key --delay 100 Escape Escape
# Alt+D opens "Datei" the same way; in the open "Bearbeiten", Alt+I inverts the "8".
xdotool key --delay 100 alt+d Return
sleep 0.5
kill -0 "$GLYPHOR_PID" || fail "Alt+D, Enter ended the program"
echo "ok: Alt+D, Enter ends nothing"
xdotool key --delay 100 Escape Escape alt+b alt+i ctrl+c
wait_until clipboard_is 'Case "8": i2cOut 70 : i2cOut 98' || true
expect_eq "Alt+B, Alt+I, then Ctrl+C" 'Case "8": i2cOut 70 : i2cOut 98' "$(clipboard)"
# Three times Right reaches "?", Enter opens the info window.
xdotool key --delay 100 F10 Right Right Right Return
wait_until window_id "Info zum Glyphor" >/dev/null || fail "F10, Right, Right, Right, Enter opened no info window"
echo "ok: F10 reached the info window"
