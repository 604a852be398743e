#!/usr/bin/env bash
# Owners that answer in the protocol's other ways (clipboard_owner.py): OWNER=incr serves a set
# of 10,000 lines, about 350 KB, in pieces, with its one code line last, so only the whole text
# holds it; OWNER=string has no UTF-8 and serves Latin-1. Ctrl+V shows the line, and Ctrl+C
# puts it back on the clipboard as the program writes it.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
glyphor_start_editor

text=$(mktemp)
case "${OWNER:-}" in
incr)
    line='Case "8": i2cOut 185 : i2cOut 157'
    for _ in $(seq 1 9999); do echo "' eine Zeile ohne Code, nur Fülltext"; done >"$text"
    printf '%s\r\n' "$line" >>"$text"
    ;;
string)
    line='Case "Ä°": i2cOut 185 : i2cOut 157'
    printf '%s\n' "$line" >"$text"
    ;;
*) fail "unknown OWNER ${OWNER:-}" ;;
esac
log=$(mktemp)
/usr/bin/python3 "$(dirname "$0")/clipboard_owner.py" "$OWNER" "$text" >"$log" 2>&1 &
EXTRA_PIDS="$!"
within 5 "the owner takes the clipboard" grep -q ready "$log"

clipboard_is() { [ "$(clipboard)" == "$1" ]; }
click_control "$W" Command_CLR # which takes the focus
# The paste entry is enabled once the whole text has come; until then Ctrl+V does nothing.
within 10 "the owner served the text" grep -q served "$log"
sleep 0.3
xdotool key ctrl+v
sleep 0.5
xdotool key ctrl+c
within 5 "Ctrl+V, then Ctrl+C" clipboard_is "$line"
echo "ok: the line read from the $OWNER owner"
rm -f "$text" "$log"
