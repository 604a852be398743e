#!/usr/bin/env bash
# The X server goes away under the program, while its windows are open (MOMENT=open) or while
# it waits without a window, serving gathered text (MOMENT=windowless). The program must end
# promptly by itself with exit status 1 (not by a signal, no core dump) and say why in one line
# of its own.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
workdir=$(mktemp -d)
GLYPHOR_LOG="$workdir/glyphor.log"
# A core dump, where the system writes one into the working folder, would land here.
cd "$workdir"
ulimit -c unlimited 2>/dev/null || true
glyphor_start_editor

case "${MOMENT:-}" in
open) ;;
windowless)
    step "collect"
    click_control "$W" Command_Zwischenablage
    window_id "Zwischenablage" >/dev/null || fail "the collection window did not appear"
    click_control "$W" Zeichen
    step "Ende"
    xdotool key ctrl+x # "Ende"
    wait_until no_window_titled "$editor_title" Zwischenablage ||
        fail "the windows did not close"
    wait_until clipboard_is_not "" || fail "the gathered line is not on the clipboard"
    kill -0 "$GLYPHOR_PID" || fail "the program did not wait without a window"
    step "windowless, serving the clipboard"
    ;;
*) fail "unknown MOMENT ${MOMENT:-}" ;;
esac

# CPU time so far (user and system, in clock ticks), for the record.
read -r -a stat <"/proc/$GLYPHOR_PID/stat"
ticks_before=$((stat[13] + stat[14]))
step "killing the X server"
kill -KILL "$XVFB_PID"
XVFB_PID=
wait_for_exit "$GLYPHOR_PID" || fail "the program runs on without its X server"
step "the program ended with status $EXIT_STATUS"
echo "ok: the program ended (CPU time before the loss: $ticks_before ticks of $(getconf CLK_TCK) per second)"
expect_eq "exit status" 1 "$EXIT_STATUS"
cores=$(find "$workdir" -name 'core*')
[ -z "$cores" ] || fail "the program left a core dump: $cores"
line="glyphor: the connection to the X server was lost; ending."
expect_eq "the program's own line" 1 "$(grep -cxF "$line" "$GLYPHOR_LOG")"
if grep -q 'X11 connection' "$GLYPHOR_LOG"; then
    fail "Qt's own warning is there as well: $(cat "$GLYPHOR_LOG")"
fi
echo "ok: the log says: $(grep -vx 'QStandardPaths: XDG_RUNTIME_DIR not set.*' "$GLYPHOR_LOG")"
cd /
rm -rf "$workdir"
