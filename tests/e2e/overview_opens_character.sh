#!/usr/bin/env bash
# A user gathers three characters, opens the overview from the menu bar, clicks the glyph of the
# second one, and the editor shows that character: its code line is what Ctrl+C copies. Fixed
# there, "Zeile ersetzen" writes it back over its line.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
glyphor_start_editor
xdotool windowmove --sync "$W" 0 0

compose() { # name segment...
    local name=$1
    shift
    click_twips "$W" 515 3155 # Command_CLR
    press_segments "$W" "$@"
    click_twips "$W" 4080 1800 # into Zeichen
    xdotool key ctrl+a
    xdotool type --delay 30 -- "$name"
}
clipboard_starts() { # text
    [[ "$(clipboard)" == "$1"* ]]
}
copied_code() {
    click_twips "$W" 4080 1800
    xdotool key ctrl+c
}

compose A 3 15 4 7 8 11 5 10
copied_code
wait_until clipboard_starts 'Case "A": ' || true
line_a=$(clipboard)
click_twips "$W" 5795 2555 # Command_Zwischenablage
compose H 4 5 7 8 10 11
click_twips "$W" 5795 2555
compose I 0 2 3 12 13 15
click_twips "$W" 5795 2555
copied_code
wait_until clipboard_is 'Case "I": i2cOut 13 : i2cOut 176' || true
expect_eq "the last character composed" 'Case "I": i2cOut 13 : i2cOut 176' "$(clipboard)"

# The menu bar: a click on its first menu, two menus to the right ("Datei", "Bearbeiten",
# "Ansicht") and its first entry.
xdotool windowactivate --sync "$W"
xdotool mousemove --window "$W" 15 10 click 1
sleep 0.3
xdotool key Right Right Return
O=$(window_id "Zeichensatz" || true)
[ -n "$O" ] || fail "Ansicht > Zeichensatz opened no overview"
echo "ok: the menu opens the overview"

# The glyphs' lit segments are pure blue. The overview shows the three characters in a row, so
# the blue pixels fall into three runs of columns; the middle of the second run is the second
# glyph ("H": its sides and its middle bars).
shot=$(mktemp --suffix=.png)
sleep 0.5
import -window "$O" "$shot"
read -r x y < <(convert "$shot" txt:- | awk -F'[,:]' '/#0000FF/ {print $1, $2}' |
    sort -n | awk '
        NR == 1 || $1 > last + 8 { run++; }
        { last = $1; if (run == 2) { xs += $1; ys += $2; n++ } }
        END { if (n) printf "%d %d\n", xs / n, ys / n }')
rm -f "$shot"
[ -n "${x:-}" ] || fail "the overview shows no second glyph"
xdotool mousemove --window "$O" "$x" "$y" click 1
sleep 0.3

copied_code
wait_until clipboard_is 'Case "H": i2cOut 176 : i2cOut 13' || true
expect_eq "the character clicked in the overview" 'Case "H": i2cOut 176 : i2cOut 13' "$(clipboard)"
echo "ok: the overview opens the character in the editor"

# The character fixed, one segment more, and written back over its line by "Zeile ersetzen"
# (Ctrl+R); "Ende" hands the collection over, with only the second line changed. The program
# stays until another takes the clipboard, so the clipboard is what tells.
press_segments "$W" 0
copied_code
wait_until clipboard_is_not 'Case "H": i2cOut 176 : i2cOut 13' || true
fixed=$(clipboard)
[[ "$fixed" == 'Case "H": '* && "$fixed" != 'Case "H": i2cOut 176 : i2cOut 13' ]] ||
    fail "the switched segment did not change the code line: $fixed"
xdotool key ctrl+r
sleep 0.3
xdotool key ctrl+x
expected=$'\r\n'"$line_a"$'\r\n'"$fixed"$'\r\nCase "I": i2cOut 13 : i2cOut 176'
wait_until clipboard_is "$expected" || true
expect_eq "the collection with the second line replaced" "$(printf '%s' "$expected" | od -c)" \
    "$(clipboard | od -c)"
