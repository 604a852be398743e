#!/usr/bin/env bash
# On a Wayland desktop that offers X11 as well (XWayland), Glyphor opens its windows on X11,
# where it can place them, leave out the minimize and maximize buttons, keep the collection
# window out of the taskbar and hand its clipboard to a clipboard manager. A platform the user
# chose, with QT_QPA_PLATFORM or -platform, is kept: then the windows go to the compositor.
# Here weston is the Wayland session and the test's X server stands in for XWayland.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
# shellcheck source=SCRIPTDIR/../xsession/weston.sh
source "$(dirname "$0")/../xsession/weston.sh"
xsession_start
weston_start glyphor-wayland
# As a Wayland desktop starts its programs: both displays set, no platform chosen.
unset QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland
# The program's messages, in the compositor's private folder, which goes when the test ends.
log=$XDG_RUNTIME_DIR/glyphor.log

# WAYLAND_DEBUG makes Qt's Wayland platform log every request it sends to the compositor.
export WAYLAND_DEBUG=1

stop_glyphor() {
    kill "$GLYPHOR_PID" 2>/dev/null || true
    wait "$GLYPHOR_PID" 2>/dev/null || true
}

# No choice made: the editor window is an X window of this very process.
GLYPHOR_LOG=$log glyphor_start
W=$(window_id "$editor_title" || true)
[ -n "$W" ] || fail "the editor window did not appear on the X server"
expect_eq "process of the X window" "$GLYPHOR_PID" \
    "$(xprop -id "$W" _NET_WM_PID | awk '{print $3}')"
if grep -aq 'wl_display@' "$log"; then
    fail "the program talked to the Wayland compositor as well"
fi
echo "ok: nothing went to the compositor"
stop_glyphor

# The user's choice of Wayland, either way: the window goes to weston and not to the X server.
for how in variable argument; do
    : >"$log"
    if [ "$how" = variable ]; then
        QT_QPA_PLATFORM=wayland GLYPHOR_LOG=$log glyphor_start
    else
        GLYPHOR_LOG=$log glyphor_start -platform wayland
    fi
    wait_until grep -aqF "set_title(\"$editor_title\")" "$log" ||
        fail "$how: the editor window was not given to the compositor"
    echo "ok: $how: the editor window is a Wayland toplevel"
    kill -0 "$GLYPHOR_PID" 2>/dev/null || fail "$how: the program ended"
    if ! no_window_titled "$editor_title"; then
        fail "$how: an X window \"$editor_title\" appeared as well"
    fi
    echo "ok: $how: no X window"
    stop_glyphor
done
