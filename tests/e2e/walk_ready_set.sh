#!/usr/bin/env bash
# A user goes through a set character by character: the ready set added, the "0" opened from
# the overview with a click on its glyph, one segment switched, and Ctrl+Enter ("Ersetzen und
# weiter") writes the "0" back over its line and opens the "1", still linked to its line. "Ende"
# (Ctrl+X) hands over the set with only the line of the "0" changed.
set -euo pipefail
# shellcheck source=SCRIPTDIR/set_steps.sh
source "$(dirname "$0")/set_steps.sh"
set_session_start

# The ready set in the form chosen at the start, "mit Code", into a collection window it opens.
complete_ready_set_by_keys
wait_until collection_lines_are 96 || true
expect_eq "lines in the collection after Grundzeichensatz ergänzen" 96 "$(line_count "$collection")"
before=$collection
line_of() { # name
    grep -m 1 -F "Case \"$1\": " <<<"$before" || fail "the ready set has no line for $1"
}
line_0=$(line_of 0)
line_1=$(line_of 1)

open_overview >/dev/null
# The glyph is found by its code line, which is what a screen reader reads for it.
click_accessible "list item" "$line_0"
expect_eq "the character opened from the overview" "$line_0" "$(copied_code)"

# The lower centre stroke, segment 2: 4 in the first byte.
press_segments "$W" 2
changed_0=$(copied_code)
[[ "$changed_0" == 'Case "0": '* && "$changed_0" != "$line_0" ]] ||
    fail "switching segment 2 did not change the 0: $changed_0"
echo "ok: the 0 changed in the editor"

step "Ctrl+Enter"
xdotool key ctrl+Return
code_is() { [ "$(copied_code)" == "$1" ]; }
wait_until code_is "$line_1" || true
expect_eq "the character after Ersetzen und weiter" "$line_1" "$(copied_code)"

# The 1 is linked to its line: "Bearbeiten" (Alt+B) offers to replace it and go on.
focus_editor
xdotool key alt+b
wait_until accessible_shows "menu item" "Ersetzen und weiter" ||
    fail "Bearbeiten shows no Ersetzen und weiter while the 1 is open: $(accessible_names "menu item" | tr '\n' '|')"
echo "ok: the 1 is open from its line"
xdotool key --delay 100 Escape Escape

end_program
expected=$(printf '%s\n' "$before" | sed "s/^Case \"0\": .*\$/$changed_0/" | sed 's/$/\r/')
expected=${expected%$'\r'}
expect_eq "the set handed over, with only the line of the 0 changed" \
    "$(printf '%s' "$expected" | od -c)" "$(clipboard | od -c)"
