#!/usr/bin/env bash
# A user who never touches the mouse: Tab to the figure, arrow keys and Space to compose "A",
# Ctrl+C there, the name typed two stops back, then the line gathered with Space on the sheet
# button and left on the clipboard by Ctrl+X.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
glyphor_start_editor

keys() { xdotool key --delay 60 "$@"; }

# The pointer rests off the figure, so only keys move the highlight.
xdotool mousemove 0 0
printf 'vorher' | xclip -selection clipboard -i

# From Command_CLR: Code, Command_copy, the selected option, Zeichen, Command_Zwischenablage,
# then the figure.
keys Tab Tab Tab Tab Tab Tab
# Up to the upper centre stroke (13), down to the lower one (2), left to the lower-left
# diagonal (6), up to the middle bar (5) and the upper-left diagonal (1), down and left to the
# lower-left side (4), right and down to the bottom bar (0), then up, up, right and up to the
# upper-right diagonal (9): each switched with Space.
keys Up space Down space Left space Up space Up space Down Down Left space Right Down space \
    Up Up Right Up space
keys ctrl+c
wait_until clipboard_is 'Case "": i2cOut 119 : i2cOut 34' || true
expect_eq "Ctrl+C on the figure" 'Case "": i2cOut 119 : i2cOut 34' "$(clipboard)"

# Back past the sheet button into Zeichen, the name, and Ctrl+C there.
keys shift+Tab shift+Tab
xdotool type --delay 60 "A"
keys ctrl+c
wait_until clipboard_is 'Case "A": i2cOut 119 : i2cOut 34' || true
expect_eq "Ctrl+C after the name" 'Case "A": i2cOut 119 : i2cOut 34' "$(clipboard)"

# The sheet button is the next stop: Space gathers the line into the collection window, and
# Ctrl+X ("Ende") closes both windows and leaves what was gathered on the clipboard.
keys Tab space
window_id "Zwischenablage" >/dev/null || fail "Space on the sheet button opened no collection window"
keys ctrl+x
wait_until no_window_titled "$editor_title" Zwischenablage ||
    fail "Ctrl+X did not close the windows"
expected=$'\r\nCase "A": i2cOut 119 : i2cOut 34'
wait_until clipboard_is "$expected" || true
expect_eq "the gathered line on the clipboard" "$(printf '%s' "$expected" | od -c)" "$(clipboard | od -c)"
