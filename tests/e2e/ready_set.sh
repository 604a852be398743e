#!/usr/bin/env bash
# A user who wants a whole set quickly: "hex" chosen, an "A" of their own gathered, then
# "Bearbeiten" > "Grundzeichensatz ergänzen" by its keys (Alt+B, G) adds every other printable
# ASCII character in hex, after the "A". Ctrl+Z in the collection window takes the whole
# addition back in one step and Ctrl+Shift+Z brings it again; the overview's "Vorschau" (Alt+V)
# draws "HALLO WELT" in the set's own glyphs; "Ende" (Ctrl+X) hands the set over.
set -euo pipefail
# shellcheck source=SCRIPTDIR/set_steps.sh
source "$(dirname "$0")/set_steps.sh"
set_session_start

click_control "$W" Option_hex
# Not the ready set's "A" (its top bars, sides and middle bars): a pointed one of the upper
# diagonals (segments 1 and 9), the middle bars (5 and 10) and the lower sides (4 and 8).
compose A 1 9 5 10 4 8
own_a='A: 32,7'
expect_eq "the own A in hex" "$own_a" "$(copied_code)"
click_control "$W" Command_Zwischenablage
wait_until collection_is $'\n'"$own_a" || true
expect_eq "the collection with the own A" $'\n'"$own_a" "$collection"

complete_ready_set_by_keys
wait_until collection_lines_are 96 || true
expect_eq "lines in the collection after Grundzeichensatz ergänzen" 96 "$(line_count "$collection")"

# One edit of the collection: one undo takes all 94 lines back, one redo brings them again.
keys_in_collection ctrl+z
wait_until collection_is $'\n'"$own_a" || true
expect_eq "Ctrl+Z in the collection" $'\n'"$own_a" "$collection"
keys_in_collection ctrl+shift+z
wait_until collection_lines_are 96 || true
expect_eq "lines after Ctrl+Shift+Z in the collection" 96 "$(line_count "$collection")"

# The preview: the overview opened by Ctrl+G, a click on its line of the reading form gives it
# the keyboard, Alt+V goes to "Vorschau".
open_overview >/dev/null
click_accessible label "Zeilen ohne eigene Form: hex (gewählt)"
xdotool key alt+v
xdotool type --delay 30 "HALLO WELT"
wait_until accessible_shows filler "HALLO WELT" || fail "the preview does not show HALLO WELT"
preview_box=$(accessible_items filler | awk -F '\t' '$2 == "HALLO WELT" { print $4 }')
step "the preview's row at $preview_box"

# The row's cells, 36 x 52 pixels each, from the left, as many in a row as fit: each letter's
# cell holds a glyph with lit (blue) segments, where a character without a glyph would show an
# empty outlined cell; the blank holds none; the three Ls are alike and the other letters all
# differ. Prints what is wrong, or nothing.
preview_faults() {
    local x y width height shot
    read -r x y width height <<<"$preview_box"
    shot=$(mktemp --suffix=.ppm)
    import -window root -crop "${width}x${height}+${x}+${y}" -depth 8 "ppm:$shot"
    PYTHONPATH="$XSESSION_DIR" /usr/bin/python3 - "$shot" "HALLO WELT" <<'EOF'
import sys
from ppm import read_ppm
width, height, pixels = read_ppm(sys.argv[1])
text = sys.argv[2]
columns = max(1, width // 36)

def cell(index):
    left, top = index % columns * 36, index // columns * 52
    return tuple(pixels[((top + y) * width + left + x) * 3:((top + y) * width + left + x) * 3 + 3]
                 for y in range(52) for x in range(36))

cells = [cell(i) for i in range(len(text))]
lit = [sum(1 for p in c if p == b"\x00\x00\xff") for c in cells]
for i, character in enumerate(text):
    if character == " " and lit[i]:
        print(f"the blank's cell has {lit[i]} lit pixels")
    elif character != " " and not lit[i]:
        print(f"the cell of {character}, number {i + 1}, shows no glyph")
if not cells[2] == cells[3] == cells[8]:
    print("the three Ls are not drawn alike")
firsts = {}
for i, character in enumerate(text):
    if character != " ":
        firsts.setdefault(character, cells[i])
if len(set(firsts.values())) != len(firsts):
    print("two different letters are drawn alike")
EOF
    rm -f "$shot"
}
preview_right() { [ -z "$(preview_faults)" ]; }
wait_until preview_right || fail "the preview of HALLO WELT: $(preview_faults)"
echo "ok: the preview draws HALLO WELT in the set's glyphs"

end_program
handed=$(clipboard)
step "handed over: $(printf '%s' "$handed" | od -c | head -n 3)"
# The empty first line, the own A as gathered, then every other printable ASCII character in
# order, each once, each line in hex: the name, a colon, a blank and two bytes of one or two hex
# digits (a decimal byte above 159 would take three).
faults=$(/usr/bin/python3 - "$handed" "$own_a" <<'EOF'
import re
import sys
text, own_a = sys.argv[1], sys.argv[2]
lines = text.split("\r\n")
if lines[0] != "":
    print(f"the first line is {lines[0]!r}, not empty")
if lines[1:2] != [own_a]:
    print(f"the first code line is {lines[1:2]}, not the own A")
names = []
for line in lines[1:]:
    match = re.fullmatch(r"(.): ([0-9A-F]{1,2}),([0-9A-F]{1,2})", line)
    if match is None:
        print(f"not a code line in hex: {line!r}")
    else:
        names.append(match.group(1))
wanted = ["A"] + [chr(c) for c in range(32, 127) if chr(c) != "A"]
if names != wanted:
    print(f"the names are {''.join(names)!r}, not {''.join(wanted)!r}")
if not any(re.search(r"[A-F]", line.split(": ", 1)[-1]) for line in lines[2:]):
    print("no ready line has a hex letter in its bytes")
EOF
)
expect_eq "faults in the set handed over at the end" "" "$faults"
