# shellcheck shell=bash
# Sourced by the end-to-end tests, the package test and scripts/screenshots.sh: a private X
# server with a window manager, as a user has, torn down when the script ends. Set
# GLYPHOR_NO_WM=1 to run without the window manager, XFT_DPI=192 to give Qt a device pixel
# ratio of 2 and XVFB_SCREEN=1024x768x24 for a smaller screen than the usual 1280 x 1024.
# accessibility_bus_start adds the bus a screen reader listens on, where a test asks the program
# where it shows a menu entry or a glyph (click_accessible).

XSESSION_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The editor's title, the places of its controls and points inside its segments.
# shellcheck source=SCRIPTDIR/../facts/facts.sh
source "$XSESSION_DIR/../facts/facts.sh"

# shellcheck disable=SC2086 # GLYPHOR_PIDS, EXTRA_PIDS and BUS_PIDS are lists of pids
xsession_cleanup() {
    local status=$?
    set +e
    # What a failure's cause needs: the times of the test's steps and the program's output.
    if [ "$status" -ne 0 ]; then
        [ -s "$STEPS_LOG" ] && { echo "--- steps:"; cat "$STEPS_LOG"; } >&2
        [ -f "${GLYPHOR_LOG:-}" ] && { echo "--- the program's output:"; cat "$GLYPHOR_LOG"; } >&2
    fi
    rm -f "$STEPS_LOG"
    [ -n "${GLYPHOR_PIDS:-}" ] && kill $GLYPHOR_PIDS 2>/dev/null
    # A helper a test has stopped (a clipboard owner that never answers) ends once it runs again.
    if [ -n "${EXTRA_PIDS:-}" ]; then
        kill $EXTRA_PIDS 2>/dev/null
        kill -CONT $EXTRA_PIDS 2>/dev/null
    fi
    [ -n "${BUS_PIDS:-}" ] && kill $BUS_PIDS 2>/dev/null
    [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    exit "$status"
}
trap xsession_cleanup EXIT
STEPS_LOG=$(mktemp)

# Notes a step of the test with the time, for the record a failure prints. The helpers that
# tests call often or in loops (step, now_ms, the deadlines, twips_to_device) start as few
# processes as they can: on a machine shared by tests side by side, the processes the shell
# starts cost more than the program under test.
step() {
    local now=${EPOCHREALTIME//[!0-9]/}
    printf '%(%T)T.%03d %s\n' "${now:0:-6}" "$((10#${now: -6} / 1000))" "$*" >>"$STEPS_LOG"
}

xsession_start() {
    local display_file display _
    # Xvfb picks a free display itself and writes its number once it accepts clients, so tests
    # that run side by side each get a server of their own without racing for a number.
    display_file=$(mktemp)
    # -noreset keeps resources such as Xft.dpi when the last client disconnects.
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
        3>"$display_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 1 200); do
        [ -s "$display_file" ] || ! kill -0 "$XVFB_PID" 2>/dev/null && break
        sleep 0.05
    done
    display=$(cat "$display_file")
    rm -f "$display_file"
    [ -n "$display" ] || { echo "could not start Xvfb" >&2; exit 1; }
    export DISPLAY=":$display"
    if [ -n "${XFT_DPI:-}" ]; then
        echo "Xft.dpi: $XFT_DPI" | xrdb -merge
    fi
    if [ -z "${GLYPHOR_NO_WM:-}" ]; then
        openbox --sm-disable >/dev/null 2>&1 &
        WM_PID=$!
        for _ in $(seq 1 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.05
        done
    fi
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

# A session bus with the accessibility bus on it, as on a desktop where a screen reader listens,
# and Qt told to serve it: the programs started afterwards show their windows' items there, with
# their places on the screen, for accessible_place. Call it after xsession_start. The bus
# launcher is started here, not by the session bus on the program's first question, so that it
# is one of the processes the session ends.
accessibility_bus_start() {
    local address_file address _
    address_file=$(mktemp)
    dbus-daemon --session --nofork --print-address=3 3>"$address_file" >/dev/null 2>&1 &
    BUS_PIDS=$!
    for _ in $(seq 1 200); do
        [ -s "$address_file" ] || ! kill -0 "$BUS_PIDS" 2>/dev/null && break
        sleep 0.05
    done
    address=$(head -n 1 "$address_file")
    rm -f "$address_file"
    [ -n "$address" ] || fail "could not start a session bus"
    export DBUS_SESSION_BUS_ADDRESS=$address
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    # The launcher goes first at the end, taking the accessibility bus it started with it.
    BUS_PIDS="$! $BUS_PIDS"
    wait_until accessibility_bus_up || fail "the accessibility bus did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Whether the launcher has taken its name on the session bus. Asked of the bus itself: a question
# to the name before it is taken would have the bus start a launcher of its own.
accessibility_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

# Where the program (the last one started) shows the item with this role and name, asked of the
# accessibility bus: "x y", the item's middle in screen pixels. Waits up to ten seconds for the
# item to show.
accessible_place() { # role name
    /usr/bin/python3 "$XSESSION_DIR/accessible_place.py" "$GLYPHOR_PID" "$1" "$2" 10
}

# Clicks the item with this role and name where the program shows it.
click_accessible() { # role name
    local place
    place=$(accessible_place "$1" "$2") || fail "the program shows no $1 named \"$2\""
    step "click the $1 \"$2\" at $place"
    # shellcheck disable=SC2086 # two numbers
    xdotool mousemove $place
    sleep 0.1
    xdotool click 1
    sleep 0.1
}

# What the program (the last one started) shows on the accessibility bus now, of this role or
# of every role: a line an item, "role<TAB>name<TAB>description<TAB>x y width height".
accessible_items() { # [role]
    /usr/bin/python3 "$XSESSION_DIR/accessible_items.py" "$GLYPHOR_PID" "$@"
}

# The names of the items of this role that the program shows now, one a line.
accessible_names() { # role
    accessible_items "$1" | cut -f 2
}

# Whether the program shows an item of this role with exactly this name; for wait_until.
accessible_shows() { # role name
    accessible_names "$1" | grep -qxF -- "$2"
}

# Starts the program in the background; its pid goes into GLYPHOR_PID.
glyphor_start() {
    step "start $GLYPHOR_EXE $*"
    "$GLYPHOR_EXE" "$@" >"${GLYPHOR_LOG:-/dev/null}" 2>&1 &
    GLYPHOR_PID=$!
    GLYPHOR_PIDS="${GLYPHOR_PIDS:-} $GLYPHOR_PID"
}

# Starts the program and sets W to its editor window.
glyphor_start_editor() {
    glyphor_start "$@"
    W=$(window_id "$editor_title" || true)
    [ -n "$W" ] || fail "the editor window did not appear"
}

# Presses a window's close box once, as a user does: close_window.py waits until the window is
# shown (and, with the window manager running, managed by it), sends the window manager's
# WM_DELETE_WINDOW message and waits up to ten seconds for the window to go away. A message that
# gets lost is a failure, not a reason to press again.
press_close_box() { # window
    /usr/bin/python3 "$XSESSION_DIR/close_window.py" "$1" 10 || return 1
    ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable
}

# Waits up to ten seconds for a process this script started to end and puts its exit status
# into EXIT_STATUS; fails when it still runs.
# shellcheck disable=SC2034 # EXIT_STATUS is for the scripts that source this one
wait_for_exit() { # pid
    wait_until bash -c "! kill -0 $1 2>/dev/null" || return 1
    EXIT_STATUS=0
    wait "$1" || EXIT_STATUS=$?
}

# The id of the visible window with exactly this title (Qt also makes a hidden one), waiting
# up to ten seconds for it. xdotool's search gives up with BadWindow when a window goes while
# it walks the tree, as windows do while a program starts, so it searches again.
window_id() {
    local deadline id
    deadline=$(($(now_ms) + 10000))
    while (($(now_ms) < deadline)); do
        id=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null |
            head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

# The clipboard's text. A program that does not answer (a frozen one under test) makes it
# empty after two seconds instead of holding the test up for good.
clipboard() { timeout 2 xclip -o -selection clipboard 2>/dev/null; }

# Whether the clipboard holds this text, or another; for wait_until, which reads it anew on
# every try.
clipboard_is() { [ "$(clipboard)" == "$1" ]; }
clipboard_is_not() { [ "$(clipboard)" != "$1" ]; }

fail() {
    step "FAIL: $*"
    echo "FAIL: $*" >&2
    exit 1
}

expect_eq() { # what expected actual
    [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"
    echo "ok: $1"
}

# Milliseconds since the epoch, from the shell's own clock.
now_ms() {
    local now=${EPOCHREALTIME//[!0-9]/}
    echo "$((10#$now / 1000))"
}

# Waits up to the given seconds for a command to succeed, or fails at once saying what it waited
# for. The deadline is the clock's, however long each try takes. The command runs anew on every
# try, its arguments do not: what must be looked at again goes into a function
# (within 2 "the line" clipboard_is "$line"), never into an argument ("$(clipboard)"), which the
# shell expands once, before the first try.
within() { # seconds what command...
    local seconds=$1 what=$2 deadline
    shift 2
    deadline=$(($(now_ms) + seconds * 1000))
    until "$@"; do
        (($(now_ms) < deadline)) || fail "waited ${seconds} s for: $what"
        sleep 0.05
    done
}

# Waits up to ten seconds for a command to succeed (a loaded machine can be slow). As with
# within, what must be looked at again goes into a function.
wait_until() {
    local deadline
    deadline=$(($(now_ms) + 10000))
    until "$@"; do
        (($(now_ms) < deadline)) || return 1
        sleep 0.05
    done
}

# The device pixel ratio the program runs at: QT_SCALE_FACTOR, or Xft.dpi / 96 to four
# decimals. An awk function, for the awk programs below, given -v scale=... -v dpi=....
PIXEL_RATIO_AWK='function pixel_ratio() {
    return scale != "" ? scale : int(dpi / 96 * 10000) / 10000
}'
pixel_ratio() {
    awk -v scale="${QT_SCALE_FACTOR:-}" -v dpi="${XFT_DPI:-96}" \
        "$PIXEL_RATIO_AWK"' BEGIN { print pixel_ratio() }'
}

# The device pixel of the editor window that shows a point of its client area, given in twips:
# prints "x y", rounded to whole pixels. Qt maps a device pixel p to the device-independent
# position p / ratio, and the client area lies below the menu bar. The menu bar's height in
# device-independent pixels is what the window has beyond the client area's height; Qt rounds the
# window's size in device pixels down at a fractional ratio, so the height over the ratio is
# rounded up to get it back.
twips_to_device() { # window x y
    awk -v scale="${QT_SCALE_FACTOR:-}" -v dpi="${XFT_DPI:-96}" -v client="${client_twips[1]}" \
        -v x="$2" -v y="$3" "$PIXEL_RATIO_AWK"'
    /Height:/ { height = $2 }
    END {
        ratio = pixel_ratio()
        logical = height / ratio
        menu = int(logical)
        if (logical - menu > 1e-6) menu += 1
        menu -= client / 15
        printf "%d %d\n", int(x / 15 * ratio + 0.5), int((menu + y / 15) * ratio + 0.5)
    }' < <(xwininfo -id "$1")
}

# Moves the pointer to a point of the editor window's client area, given in twips, and leaves
# it there. xdotool cuts fractions off, so the position is passed in whole device pixels.
move_to_twips() { # window x y
    local device
    device=$(twips_to_device "$@")
    # shellcheck disable=SC2086 # two numbers
    xdotool mousemove --window "$1" $device
}

click_twips() { # window x y
    move_to_twips "$@"
    sleep 0.1
    xdotool click 1
    sleep 0.1
}

# Where a user aims at a control: its middle. An option takes clicks only on its round
# indicator and its caption, not on the blank rest of its row, so there the aim is the
# caption's start, which every caption has whatever its length.
control_point() { # name
    local left top width height
    read -r left top width height <<<"${control_rects[$1]:?no control $1 in the test facts}"
    if [ "${control_kinds[$1]}" == option ]; then
        echo "$((left + 260)) $((top + height / 2))"
    else
        echo "$((left + width / 2)) $((top + height / 2))"
    fi
}

click_control() { # window name
    local x y
    read -r x y < <(control_point "$2")
    click_twips "$1" "$x" "$y"
}

# Whether no visible window has any of these titles.
no_window_titled() { # title...
    local pattern
    pattern=$(IFS='|' && echo "^($*)\$")
    ! xdotool search --onlyvisible --name "$pattern" >/dev/null
}

# A nearby point first, so that the program sees a movement even when the pointer is
# already at the target.
press_segment_at() { # window x y
    move_to_twips "$1" "${below_figure[@]}"
    sleep 0.05
    click_twips "$@"
}

# Presses each of the segments given by index, in turn, at its point in segment_points.
press_segments() { # window segment...
    local window=$1 segment x y
    shift
    for segment in "$@"; do
        read -r x y <<<"${segment_points[$segment]}"
        press_segment_at "$window" "$x" "$y"
    done
}
