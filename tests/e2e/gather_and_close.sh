#!/usr/bin/env bash
# A user gathers three lines in the collection window and closes it with its close box, as the
# window manager delivers it; the clipboard then holds all three, in order, with CR LF.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
glyphor_start_editor

expected=$'\r\n'
for name in A B C; do
    click_control "$W" Zeichen # into the character box
    xdotool key ctrl+a
    xdotool type --delay 30 "$name"
    click_control "$W" Command_Zwischenablage
    expected+="Case \"$name\": i2cOut 0 : i2cOut 0"$'\r\n'
done
expected=${expected%$'\r\n'}

C=$(window_id "Zwischenablage" || true)
[ -n "$C" ] || fail "the collection window did not appear"
xprop -id "$C" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    fail "the collection window is shown in the taskbar"
echo "ok: the collection window keeps out of the taskbar"

# As a user does, the pointer leaves the button for the collection window's close box.
xdotool mousemove --window "$C" 10 10
press_close_box "$C" || fail "the collection window did not close"
wait_until clipboard_is "$expected" || true
expect_eq "gathered lines on the clipboard" "$(printf '%s' "$expected" | od -c)" "$(clipboard | od -c)"
kill -0 "$GLYPHOR_PID" || fail "closing the collection window ended the program"
echo "ok: the editor window keeps the program running"
