# Sourced by the end-to-end tests: a private X server with a window manager, as a user has,
# torn down when the test ends. Set GLYPHOR_NO_WM=1 to run without the window manager and
# XFT_DPI=192 to give Qt a device pixel ratio of 2.

xsession_cleanup() {
    [ -n "${GLYPHOR_PIDS:-}" ] && kill $GLYPHOR_PIDS 2>/dev/null
    [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    return 0
}
trap xsession_cleanup EXIT

xsession_start() {
    local n
    for n in $(seq 90 190); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        # -noreset keeps resources such as Xft.dpi when the last client disconnects.
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        XVFB_PID=$!
        local i
        for i in $(seq 1 100); do
            [ -e "/tmp/.X11-unix/X$n" ] && break
            sleep 0.05
        done
        if kill -0 "$XVFB_PID" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
            export DISPLAY=":$n"
            break
        fi
        XVFB_PID=
    done
    [ -n "${XVFB_PID:-}" ] || { echo "could not start Xvfb" >&2; exit 1; }
    if [ -n "${XFT_DPI:-}" ]; then
        echo "Xft.dpi: $XFT_DPI" | xrdb -merge
    fi
    if [ -z "${GLYPHOR_NO_WM:-}" ]; then
        openbox --sm-disable >/dev/null 2>&1 &
        WM_PID=$!
        for i in $(seq 1 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.05
        done
    fi
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

# Starts the program in the background; its pid goes into GLYPHOR_PID.
glyphor_start() {
    "$GLYPHOR_EXE" "$@" >"${GLYPHOR_LOG:-/dev/null}" 2>&1 &
    GLYPHOR_PID=$!
    GLYPHOR_PIDS="${GLYPHOR_PIDS:-} $GLYPHOR_PID"
}

# The id of the visible window with exactly this title (Qt also makes a hidden one).
window_id() {
    timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

clipboard() { xclip -o -selection clipboard 2>/dev/null; }

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_eq() { # what expected actual
    [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"
    echo "ok: $1"
}

# Waits up to five seconds for a command to succeed.
wait_until() {
    local i
    for i in $(seq 1 100); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
