# shellcheck shell=bash
# Sourced after xsession.sh by tests that drive the program as a client of a Wayland desktop
# alone, without XWayland. Brings in weston.sh and adds:
#   wayland_session_start  starts the X server without a window manager and weston in it, and
#                          gives weston the X focus (compositor_focus)
#   compositor_focus       gives the compositor's X window the X focus, which keys need to reach
#                          the Wayland clients; start the X server with GLYPHOR_NO_WM=1, so that
#                          the compositor's window is the only one there
#   glyphor_start_wayland  starts the program without DISPLAY, its Wayland traffic in GLYPHOR_LOG
#   wayland_has_focus, wayland_window_closed, wayland_clipboard, wayland_clipboard_is,
#   wayland_copy (below)

# shellcheck source=SCRIPTDIR/weston.sh
source "$(dirname "${BASH_SOURCE[0]}")/weston.sh"

# The compositor's window: the only one on the X server.
compositor_window() {
    xwininfo -root -children | awk '/^ +0x/ {print $1; exit}'
}

compositor_shown() {
    local window
    window=$(compositor_window)
    [ -n "$window" ] && xwininfo -id "$window" | grep -q IsViewable
}

compositor_focus() {
    wait_until compositor_shown || fail "the compositor's window did not appear"
    xdotool windowfocus --sync "$(compositor_window)"
}

wayland_session_start() {
    export GLYPHOR_NO_WM=1
    xsession_start
    weston_start
    compositor_focus
}

# Without DISPLAY the program cannot reach the X server, as on a desktop without XWayland. Its
# Wayland traffic goes to a new GLYPHOR_LOG: the tests learn from it when a window has the
# keyboard focus and when it is gone, which no X tool can see.
glyphor_start_wayland() {
    local exe=$GLYPHOR_EXE
    GLYPHOR_LOG=$(mktemp "$XDG_RUNTIME_DIR/glyphor.XXXXXX")
    GLYPHOR_EXE="env" glyphor_start -u DISPLAY QT_QPA_PLATFORM=wayland XDG_SESSION_TYPE=wayland \
        WAYLAND_DEBUG=client "$exe"
}

# Whether a window of the program has the keyboard focus: the compositor's last word on it.
wayland_has_focus() {
    grep -aE 'wl_keyboard@[0-9]+\.(enter|leave)\(' "$GLYPHOR_LOG" | tail -n 1 | grep -q '\.enter('
}

# Whether the program has taken down a window (it asks the compositor to destroy it).
wayland_window_closed() {
    grep -aqE -- '-> xdg_toplevel@[0-9]+\.destroy\(' "$GLYPHOR_LOG"
}

# What another program gets when it pastes. On weston wl-paste takes the keyboard focus for a
# moment; sway lets it read the clipboard without.
wayland_clipboard() {
    timeout 5 wl-paste --no-newline 2>/dev/null
}

# Whether another program pasting gets this text; for wait_until, which pastes anew on every try.
wayland_clipboard_is() { [ "$(wayland_clipboard)" == "$1" ]; }

# Another program copies a text. wl-copy stays to serve it, so it runs in the background
# without pipes (a pipe would keep the caller waiting for it) and is ended with the session.
wayland_copy() { # text
    wl-copy --foreground -- "$1" </dev/null >/dev/null 2>&1 &
    EXTRA_PIDS="${EXTRA_PIDS:-} $!"
}
