#!/usr/bin/env bash
# A user with a clock programmed in C: a table pasted into the collection window, then
# "Bearbeiten" > "Als C-Tabelle kopieren" by its keys (Alt+B, C). What the real clipboard then
# holds compiles unchanged as C99 with -Wall -Wextra -Werror -pedantic inside a driver that prints
# the lit entries, with the lines' bytes; the second line of a name is named in the head comment
# by its line number. The collection stays as it was, and "Ende" (Ctrl+X) still hands over the
# set's own text.
set -euo pipefail
# shellcheck source=SCRIPTDIR/set_steps.sh
source "$(dirname "$0")/set_steps.sh"
work=$(mktemp -d)
# The session's own clean-up keeps the test's status.
trap 'status=$?; rm -rf "$work"; (exit "$status"); xsession_cleanup' EXIT
set_session_start

# Lines 2 to 6 of the collection, after its empty first line: A, a Latin-1 letter, a character
# beyond Latin-1, a second A, and a name with quotes.
table=$'A: 184,141\n\u00C4: 7,8\n\u20AC: 185,36\nA: 1,1\nsay "hi": 3,4'
paste_into_collection "$table"

printf 'vorher' | xclip -selection clipboard -i
focus_editor
step "Alt+B, C"
xdotool key --delay 150 alt+b c
within 10 "the C table on the clipboard" clipboard_is_not 'vorher'
clipboard >"$work/table.c"
grep -q 'Zeile 5, "A": der Name steht schon in Zeile 2' "$work/table.c" ||
    fail "the head comment does not name the second A: $(head -5 "$work/table.c")"
echo "ok: the second A is named in the head comment"

cat "$work/table.c" - >"$work/driver.c" <<'DRIVER'
#include <stdio.h>
int main(void) {
    int i;
    const char *p;
    for (i = 0; i < GLYPHOR_COUNT; ++i) {
        if (glyphor_font[i][0] != 0 || glyphor_font[i][1] != 0)
            printf("T %d %02X %02X\n", GLYPHOR_FIRST + i, (unsigned)glyphor_font[i][0],
                   (unsigned)glyphor_font[i][1]);
    }
    for (i = 0; i < GLYPHOR_NAMED_COUNT; ++i) {
        printf("N");
        for (p = glyphor_named[i].name; *p != 0; ++p)
            printf(" %02X", (unsigned)(unsigned char)*p);
        printf(" : %02X %02X\n", (unsigned)glyphor_named[i].bytes[0],
               (unsigned)glyphor_named[i].bytes[1]);
    }
    printf("first %d count %d\n", GLYPHOR_FIRST, GLYPHOR_COUNT);
    return 0;
}
DRIVER
gcc -std=c99 -Wall -Wextra -Werror -pedantic -o "$work/driver" "$work/driver.c" ||
    fail "the copied table does not compile"
expected=$'T 65 B8 8D\nT 196 07 08\nN E2 82 AC : B9 24\nN 73 61 79 20 22 68 69 22 : 03 04'
expected+=$'\nfirst 65 count 132'
expect_eq "what the compiled table holds" "$expected" "$("$work/driver")"

# Only the clipboard changed: the collection's text is as it was, and its end hands it over.
wait_until collection_is $'\n'"$table" || true
expect_eq "the collection after the copy" $'\n'"$table" "$collection"
end_program
expected=$'\n'"$table"
expected=${expected//$'\n'/$'\r\n'}
expect_eq "the set handed over at the end" "$(printf '%s' "$expected" | od -c)" \
    "$(clipboard | od -c)"
