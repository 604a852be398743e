#!/usr/bin/env bash
# Gathered lines must survive the end of the program: with a clipboard manager (xclipboard)
# the program hands them over and ends; without one it keeps serving them, windowless, until
# another program takes the clipboard. Run with CLIPBOARD_MANAGER=xclipboard (takes the clipboard
# over by itself), CLIPBOARD_MANAGER=save-targets (saves on request only) or without.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/xsession/xsession.sh
source "$(dirname "$0")/../../scripts/xsession/xsession.sh"
xsession_start
case "${CLIPBOARD_MANAGER:-}" in
xclipboard)
    xclipboard >/dev/null 2>&1 &
    EXTRA_PIDS="$!"
    wait_until bash -c "xdotool search --name '^xclipboard\$' >/dev/null" ||
        fail "xclipboard did not start"
    ;;
save-targets)
    manager_log=$(mktemp)
    /usr/bin/python3 "$(dirname "$0")/save_targets_manager.py" >"$manager_log" 2>&1 &
    EXTRA_PIDS="$!"
    wait_until grep -q ready "$manager_log" || fail "the clipboard manager did not start"
    ;;
esac
glyphor_start_editor

press_segments "$W" 5
click_twips "$W" 5795 2555 # first line
press_segments "$W" 10
click_twips "$W" 5795 2555 # second line
window_id "Zwischenablage" >/dev/null || fail "the collection window did not appear"

click_twips "$W" 4080 1800
xdotool key ctrl+x # "Ende"
wait_until bash -c "! xdotool search --onlyvisible --name '^(  Glyphor|Zwischenablage)\$' >/dev/null" ||
    fail "the windows did not close"
echo "ok: Ende closed both windows"

expected=$'\r\nCase "": i2cOut 32 : i2cOut 0\r\nCase "": i2cOut 32 : i2cOut 4'
if [ -n "${CLIPBOARD_MANAGER:-}" ]; then
    wait_until bash -c "! kill -0 $GLYPHOR_PID 2>/dev/null" ||
        fail "the program did not end although a clipboard manager took the text"
    echo "ok: with a clipboard manager the program ended at once"
fi
if [ "${CLIPBOARD_MANAGER:-}" == save-targets ]; then
    wait_until grep -q 'took the clipboard' "$manager_log" || fail "the manager never took over"
    grep -q 'saved 62' "$manager_log" || fail "the manager saved $(grep saved "$manager_log")"
    rm -f "$manager_log"
    echo "ok: the manager saved the text on request and served it after the program ended"
fi
wait_until [ "$(clipboard | od -c)" == "$(printf '%s' "$expected" | od -c)" ] || true
expect_eq "the gathered lines after the windows are gone" \
    "$(printf '%s' "$expected" | od -c)" "$(clipboard | od -c)"

if [ -z "${CLIPBOARD_MANAGER:-}" ]; then
    kill -0 "$GLYPHOR_PID" || fail "the program ended and took the clipboard with it"
    printf 'something else' | xclip -selection clipboard -i
    wait_until bash -c "! kill -0 $GLYPHOR_PID 2>/dev/null" ||
        fail "the program kept running after another program took the clipboard"
    echo "ok: the program ended when another program took the clipboard"
fi
