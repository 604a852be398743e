# shellcheck shell=bash
# Sourced after xsession.sh by tests that need a Wayland session: weston, running as a window
# of the test's X server, so that xdotool's keys and clicks reach the Wayland clients inside it
# and wl-copy / wl-paste reach their clipboard. weston_start after xsession_start; the
# compositor is stopped when the script ends, before the X server.
#   weston_start [NAME]   starts weston with the socket NAME (default glyphor-wayland) in a
#                         private XDG_RUNTIME_DIR and exports WAYLAND_DISPLAY and
#                         XDG_RUNTIME_DIR for the clients; WESTON_LOG names a file for its
#                         messages
#   weston_stop           stops it, removes the folder and restores both variables

weston_start() { # [name]
    local name=${1:-glyphor-wayland} _
    [ -n "${DISPLAY:-}" ] || fail "weston_start needs the X server of xsession_start"
    WESTON_SAVED_RUNTIME_DIR=${XDG_RUNTIME_DIR-}
    # Wayland clients find the compositor's socket in XDG_RUNTIME_DIR, which must be private.
    WESTON_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/glyphor-weston.XXXXXX")
    chmod 0700 "$WESTON_RUNTIME_DIR"
    export XDG_RUNTIME_DIR=$WESTON_RUNTIME_DIR
    weston --backend=x11-backend.so --socket="$name" --width=1024 --height=768 --idle-time=0 \
        >"${WESTON_LOG:-/dev/null}" 2>&1 &
    WESTON_PID=$!
    for _ in $(seq 1 200); do
        [ -S "$XDG_RUNTIME_DIR/$name" ] && break
        kill -0 "$WESTON_PID" 2>/dev/null || break
        sleep 0.05
    done
    if ! [ -S "$XDG_RUNTIME_DIR/$name" ] || ! kill -0 "$WESTON_PID" 2>/dev/null; then
        fail "weston did not start (socket $XDG_RUNTIME_DIR/$name)"
    fi
    export WAYLAND_DISPLAY=$name
}

weston_stop() {
    if [ -n "${WESTON_PID:-}" ]; then
        kill "$WESTON_PID" 2>/dev/null || true
        wait "$WESTON_PID" 2>/dev/null || true
        WESTON_PID=
    fi
    if [ -n "${WESTON_RUNTIME_DIR:-}" ]; then
        rm -rf "$WESTON_RUNTIME_DIR"
        WESTON_RUNTIME_DIR=
        unset WAYLAND_DISPLAY
        if [ -n "${WESTON_SAVED_RUNTIME_DIR:-}" ]; then
            export XDG_RUNTIME_DIR=$WESTON_SAVED_RUNTIME_DIR
        else
            unset XDG_RUNTIME_DIR
        fi
    fi
}

# The compositor goes first, then whatever xsession.sh tears down, with the script's status.
weston_cleanup() {
    local status=$?
    set +e # a failed test still tears everything down
    weston_stop
    (exit "$status")
    xsession_cleanup
}
trap weston_cleanup EXIT
