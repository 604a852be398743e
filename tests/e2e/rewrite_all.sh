#!/usr/bin/env bash
# A user brings a table of mixed forms into one: pasted into the collection window, a line
# gathered in "dezimal" after it, "hex" chosen, then "Bearbeiten" > "Alle Zeilen umschreiben"
# by the mouse. Every code line is then in hex with the bytes it had, indentation and trailing
# comments kept, the comment line and the blank line untouched, and the overview counts no line
# in another form. Ctrl+Z in the collection window brings the table back byte for byte, which
# "Ende" (Ctrl+X) hands over.
set -euo pipefail
# shellcheck source=SCRIPTDIR/set_steps.sh
source "$(dirname "$0")/set_steps.sh"
set_session_start

# The table as another program has it: a comment, a blank line, a line with code, a pair with a
# byte above 255 in hex (so decimal), a pair with a hex letter, a pair of plain digits with a
# comment (read in the form chosen) and an indented line with code and a comment.
table=$'\' Tabelle\n\nCase "A": i2cOut 119 : i2cOut 34\nB: 184,141\nC: 7F,0A\nD: 12,34 \' Mitte'
table+=$'\n  Case "E": i2cOut 1 : i2cOut 2 \' Ecke'

paste_into_collection "$table"

# A line gathered in "dezimal": segments 4 and 8, 16 and 1. Its digits fit hex as well; it is
# marked as written in dezimal, so it is read so whatever is chosen later.
click_control "$W" Option_dez
compose F 4 8
expect_eq "the gathered line" 'F: 16,1' "$(copied_code)"
click_control "$W" Command_Zwischenablage
original=$'\n'"$table"$'\nF: 16,1'
wait_until collection_is "$original" || true
expect_eq "the table with the gathered line" "$original" "$collection"

click_control "$W" Option_hex
open_overview >/dev/null
# In hex, A and E have code, B and F are decimal: four lines in another form.
wait_until accessible_shows label "4 Zeilen in anderer Form" ||
    fail "the overview does not count 4 lines in another form: $(accessible_names label | tr '\n' '|')"
accessible_shows label "Zeilen ohne eigene Form: hex (gewählt)" ||
    fail "the overview does not read lines in hex: $(accessible_names label | tr '\n' '|')"
echo "ok: the overview counts the lines in another form"

click_accessible "menu item" Bearbeiten
click_accessible "menu item" "Alle Zeilen umschreiben"
# The indented line with code becomes a named pair, which begins its line: whatever stands before
# a pair's colon is its name.
rewritten=$'\n\' Tabelle\n\nA: 77,22\nB: B8,8D\nC: 7F,A\nD: 12,34 \' Mitte\nE: 1,2 \' Ecke\nF: 10,1'
wait_until collection_is "$rewritten" || true
expect_eq "the collection rewritten in hex" "$rewritten" "$collection"

other_form_shown() { accessible_names label | grep -q 'in anderer Form'; }
wait_until eval '! other_form_shown' ||
    fail "the overview still counts lines in another form: $(accessible_names label | tr '\n' '|')"
echo "ok: the overview counts no line in another form"

# One edit: one undo brings the table back as it was.
keys_in_collection ctrl+z
wait_until collection_is "$original" || true
expect_eq "Ctrl+Z in the collection" "$original" "$collection"

end_program
expected=${original//$'\n'/$'\r\n'}
expect_eq "the table handed over at the end" "$(printf '%s' "$expected" | od -c)" \
    "$(clipboard | od -c)"
