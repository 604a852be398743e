#!/usr/bin/env bash
# Gathered lines must survive the end of the program. The user gathers two lines and chooses
# "Ende"; what follows depends on the clipboard manager (CLIPBOARD_MANAGER):
# - xclipboard, which takes the clipboard over by itself: the program ends at once;
# - save: a manager that saves on request only (SAVE_TARGETS) and confirms when the test lets
#   it: the program serves the text until the confirmation, then ends;
# - refuse: a manager that refuses to save; killed: the manager is killed after it has fetched
#   the text and before it confirms; none: no manager at all. In these the program stays,
#   windowless, serving the text, and ends when another program takes the clipboard.
# The text is on the clipboard all along and the program ends with exit status 0.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
manager=${CLIPBOARD_MANAGER:-none}
manager_log=$(mktemp)
case "$manager" in
xclipboard)
    xclipboard >/dev/null 2>&1 &
    EXTRA_PIDS="$!"
    wait_until bash -c "xdotool search --name '^xclipboard\$' >/dev/null" ||
        fail "xclipboard did not start"
    ;;
save | refuse | killed)
    mode=$([ "$manager" == refuse ] && echo refuse || echo hold)
    /usr/bin/python3 "$(dirname "$0")/save_targets_manager.py" "$mode" >"$manager_log" 2>&1 &
    MANAGER_PID=$!
    EXTRA_PIDS="$MANAGER_PID"
    wait_until grep -q ready "$manager_log" || fail "the clipboard manager did not start"
    ;;
none) ;;
*) fail "unknown CLIPBOARD_MANAGER $manager" ;;
esac
glyphor_start_editor

press_segments "$W" 5
click_control "$W" Command_Zwischenablage # first line
press_segments "$W" 10
click_control "$W" Command_Zwischenablage # second line
window_id "Zwischenablage" >/dev/null || fail "the collection window did not appear"

click_control "$W" Zeichen
xdotool key ctrl+x # "Ende"
wait_until no_window_titled "$editor_title" Zwischenablage ||
    fail "the windows did not close"
echo "ok: Ende closed both windows"

expected=$(printf '%s' $'\r\nCase "": i2cOut 32 : i2cOut 0\r\nCase "": i2cOut 32 : i2cOut 4' | od -c)
gathered_on_clipboard() { [ "$(clipboard | od -c)" == "$expected" ]; }

case "$manager" in
xclipboard)
    wait_for_exit "$GLYPHOR_PID" ||
        fail "the program did not end although xclipboard took the text"
    expect_eq "exit status once xclipboard has the text" 0 "$EXIT_STATUS"
    ;;
save)
    wait_until grep -q '^saved' "$manager_log" || fail "the manager was never asked to save"
    # The manager has fetched the text but not confirmed: the program must still serve it.
    gathered_on_clipboard || fail "the program stopped serving before the manager confirmed"
    kill -0 "$GLYPHOR_PID" || fail "the program ended before the manager confirmed"
    echo "ok: the program waits for the manager's confirmation"
    kill -USR1 "$MANAGER_PID"
    wait_for_exit "$GLYPHOR_PID" || fail "the program did not end when the manager confirmed"
    expect_eq "exit status after the manager confirmed" 0 "$EXIT_STATUS"
    wait_until grep -q 'took the clipboard' "$manager_log" || fail "the manager never took over"
    expect_eq "what the manager saved" "saved 62" "$(grep '^saved' "$manager_log")"
    expect_eq "requests to save" 1 "$(grep -c '^asked' "$manager_log")"
    ;;
refuse)
    wait_until grep -q refused "$manager_log" || fail "the manager was never asked to save"
    ;;
killed)
    wait_until grep -q '^saved' "$manager_log" || fail "the manager was never asked to save"
    kill -KILL "$MANAGER_PID"
    wait "$MANAGER_PID" 2>/dev/null || true
    echo "ok: the manager was killed before it confirmed"
    ;;
esac
wait_until gathered_on_clipboard || true
expect_eq "the gathered lines after the windows are gone" "$expected" "$(clipboard | od -c)"

if [ "$manager" != xclipboard ] && [ "$manager" != save ]; then
    kill -0 "$GLYPHOR_PID" || fail "the program ended and took the clipboard with it"
    printf 'something else' | xclip -selection clipboard -i
    wait_for_exit "$GLYPHOR_PID" ||
        fail "the program kept running after another program took the clipboard"
    expect_eq "exit status after another program took the clipboard" 0 "$EXIT_STATUS"
    expect_eq "the other program's text" "something else" "$(clipboard)"
fi
rm -f "$manager_log"
