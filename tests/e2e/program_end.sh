#!/usr/bin/env bash
# The program ends as soon as its last window closes when it has no text of its own on the
# clipboard: nothing to keep, so nothing to wait for. END_CASE chooses the way there:
# - close-box: the editor window's close box, nothing copied;
# - ende: "Ende" (Ctrl+X), nothing copied;
# - taken-while-open: a line copied, then another program takes the clipboard while the window
#   is open. That ends nothing; the program then copies again and loses the clipboard again,
#   and its close box ends it.
# No other program touches the clipboard after the window has closed, so only the program's
# own decision can end it.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
glyphor_start_editor

code_line='Case "": i2cOut 0 : i2cOut 0'
copy() {
    click_control "$W" Command_copy
}

case "${END_CASE:-}" in
close-box | ende) ;;
taken-while-open)
    copy
    wait_until clipboard_is "$code_line" || true
    expect_eq "the copied line" "$code_line" "$(clipboard)"
    printf 'taken' | xclip -selection clipboard -i
    # X delivers the loss of the clipboard before the next click: once the program has served
    # the line copied by that click, it has seen the loss too, and lived on.
    copy
    wait_until clipboard_is "$code_line" || true
    expect_eq "the line copied after another program took the clipboard" "$code_line" \
        "$(clipboard)"
    kill -0 "$GLYPHOR_PID" || fail "the program ended while its window was open"
    [ "$(window_id "$editor_title")" == "$W" ] || fail "the editor window went away"
    echo "ok: another program taking the clipboard ends nothing while a window is open"
    printf 'taken again' | xclip -selection clipboard -i
    ;;
*) fail "unknown END_CASE ${END_CASE:-}" ;;
esac

if [ "${END_CASE}" == ende ]; then
    click_control "$W" Zeichen
    xdotool key ctrl+x
else
    press_close_box "$W" || fail "the editor window did not close"
fi
closed=$(date +%s%N)
wait_for_exit "$GLYPHOR_PID" || fail "the program runs on with nothing to keep"
# For the record, not a criterion: polling every 50 ms, the end is seen within about 100 ms.
echo "ok: the program ended; seen $((($(date +%s%N) - closed) / 1000000)) ms after the close"
expect_eq "exit status" 0 "$EXIT_STATUS"
if [ "${END_CASE}" == taken-while-open ]; then
    expect_eq "the other program's text" "taken again" "$(clipboard)"
fi
