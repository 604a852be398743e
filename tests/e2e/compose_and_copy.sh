#!/usr/bin/env bash
# A user composes characters with the pointer and the keyboard in the real program and pastes
# the code line from the system clipboard.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
glyphor_start_editor

# The minus sign: segment 5, then the name typed into the character box.
press_segments "$W" 5
click_control "$W" Zeichen # into the character box
xdotool type --delay 50 -- "-"
sleep 0.2
xdotool key ctrl+c
wait_until clipboard_is 'Case "-": i2cOut 32 : i2cOut 0' || true
expect_eq "Ctrl+C in the character box" 'Case "-": i2cOut 32 : i2cOut 0' "$(clipboard)"

# Switch segment 5 off again and compose "A" from its eight segments.
press_segments "$W" 5
press_segments "$W" 0 1 2 4 5 6 9 13
click_control "$W" Zeichen
xdotool key BackSpace
xdotool type --delay 50 "A"
sleep 0.2

click_control "$W" Option_dez # "dezimal"
click_control "$W" Command_copy # the copy button
wait_until clipboard_is 'A: 119,34' || true
expect_eq "copy button, dezimal" 'A: 119,34' "$(clipboard)"

click_control "$W" Option_hex # "hex"
click_control "$W" Zeichen
xdotool key ctrl+c
wait_until clipboard_is 'A: 77,22' || true
expect_eq "Ctrl+C, hex" 'A: 77,22' "$(clipboard)"

click_control "$W" Option_mit_Code # "mit Code"
click_control "$W" Command_copy
wait_until clipboard_is 'Case "A": i2cOut 119 : i2cOut 34' || true
expect_eq "copy button, mit Code" 'Case "A": i2cOut 119 : i2cOut 34' "$(clipboard)"

# Ctrl+X ends the program while the character box has the focus: the window goes, and the
# copied line stays on the clipboard until another program takes it.
click_control "$W" Zeichen
xdotool key ctrl+x
wait_until no_window_titled "$editor_title" ||
    fail "Ctrl+X did not close the window"
expect_eq "the clipboard after the end" 'Case "A": i2cOut 119 : i2cOut 34' "$(clipboard)"
printf 'x' | xclip -selection clipboard -i
wait_until bash -c "! kill -0 $GLYPHOR_PID 2>/dev/null" || fail "Ctrl+X did not end the program"
echo "ok: Ctrl+X ended the program"
