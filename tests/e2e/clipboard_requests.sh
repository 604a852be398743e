#!/usr/bin/env bash
# Clients ask the program for the clipboard in targets it does not offer, and in a burst of
# requests at once (clipboard_requests.py): it answers or refuses each and still serves plain
# text afterwards. First while its window is open, then while it waits windowless after a
# clipboard manager refused to save the text (its own wait for the manager's answer then
# watches the same events).
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
manager_log=$(mktemp)
/usr/bin/python3 "$(dirname "$0")/save_targets_manager.py" refuse >"$manager_log" 2>&1 &
EXTRA_PIDS="$!"
wait_until grep -q ready "$manager_log" || fail "the clipboard manager did not start"
glyphor_start_editor
requests() { # expected text
    /usr/bin/python3 "$(dirname "$0")/clipboard_requests.py" "$1" ||
        fail "the program's answers to odd or many requests"
    expect_eq "plain text afterwards" "$(printf '%s' "$1" | od -c)" "$(clipboard | od -c)"
}

code_line='Case "": i2cOut 0 : i2cOut 0'
click_control "$W" Command_copy
wait_until clipboard_is "$code_line" || fail "the copied line is not on the clipboard"
echo "with the window open:"
requests "$code_line"

click_control "$W" Command_Zwischenablage
window_id "Zwischenablage" >/dev/null || fail "the collection window did not appear"
click_control "$W" Zeichen
xdotool key ctrl+x # "Ende"
wait_until grep -q refused "$manager_log" || fail "the manager was never asked to save"
kill -0 "$GLYPHOR_PID" || fail "the program ended although the manager refused"
echo "windowless, after the manager refused:"
requests $'\r\n'"$code_line"

printf 'something else' | xclip -selection clipboard -i
wait_for_exit "$GLYPHOR_PID" ||
    fail "the program kept running after another program took the clipboard"
expect_eq "exit status" 0 "$EXIT_STATUS"
rm -f "$manager_log"
