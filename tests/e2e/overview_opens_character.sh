#!/usr/bin/env bash
# A user gathers three characters, opens the overview from the menu bar, clicks the glyph of the
# second one, and the editor shows that character: its code line is what Ctrl+C copies. Fixed
# there, "Zeile ersetzen" writes it back over its line. The controls are clicked where the test
# facts place them; the menus and the glyphs where the program tells the accessibility bus it
# shows them, as a screen reader learns it.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
accessibility_bus_start
glyphor_start_editor

compose() { # name segment...
    local name=$1
    shift
    click_control "$W" Command_CLR
    press_segments "$W" "$@"
    click_control "$W" Zeichen
    xdotool key ctrl+a
    xdotool type --delay 30 -- "$name"
}
clipboard_starts() { # text
    [[ "$(clipboard)" == "$1"* ]]
}
copied_code() {
    click_control "$W" Zeichen
    xdotool key ctrl+c
}

line_h='Case "H": i2cOut 176 : i2cOut 13'
line_i='Case "I": i2cOut 13 : i2cOut 176'
compose A 3 15 4 7 8 11 5 10
copied_code
wait_until clipboard_starts 'Case "A": ' || true
line_a=$(clipboard)
click_control "$W" Command_Zwischenablage
compose H 4 5 7 8 10 11
click_control "$W" Command_Zwischenablage
compose I 0 2 3 12 13 15
click_control "$W" Command_Zwischenablage
copied_code
wait_until clipboard_is "$line_i" || true
expect_eq "the last character composed" "$line_i" "$(clipboard)"

click_accessible "menu item" Ansicht
click_accessible "menu item" Zeichensatz
O=$(window_id "Zeichensatz" || true)
[ -n "$O" ] || fail "Ansicht > Zeichensatz opened no overview"
echo "ok: the menu opens the overview"

# Each glyph is named by its code line; the second one is the H.
click_accessible "list item" "$line_h"

copied_code
wait_until clipboard_is "$line_h" || true
expect_eq "the character clicked in the overview" "$line_h" "$(clipboard)"
echo "ok: the overview opens the character in the editor"

# The character fixed, one segment more, and written back over its line by "Zeile ersetzen"
# (Ctrl+R); "Ende" hands the collection over, with only the second line changed. The program
# stays until another takes the clipboard, so the clipboard is what tells.
press_segments "$W" 0
copied_code
wait_until clipboard_is_not "$line_h" || true
fixed=$(clipboard)
[[ "$fixed" == 'Case "H": '* && "$fixed" != "$line_h" ]] ||
    fail "the switched segment did not change the code line: $fixed"
xdotool key ctrl+r
sleep 0.3
xdotool key ctrl+x
expected=$'\r\n'"$line_a"$'\r\n'"$fixed"$'\r\n'"$line_i"
wait_until clipboard_is "$expected" || true
expect_eq "the collection with the second line replaced" "$(printf '%s' "$expected" | od -c)" \
    "$(clipboard | od -c)"
