#!/usr/bin/env bash
# On a Wayland desktop without X11 the program must neither lose its copied line when "Ende"
# closes its window nor stay in the background for ever: the line stays pasteable, and once
# another program copies something else the program has ended, whether a program pasted the
# line in between or not. With nothing of its own on the clipboard, "Ende" ends it at once.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
# shellcheck source=SCRIPTDIR/../xsession/wayland_only.sh
source "$(dirname "$0")/../xsession/wayland_only.sh"
wayland_session_start

line='Case "": i2cOut 0 : i2cOut 0' # the code line of the empty character

program_ended() { ! kill -0 "$GLYPHOR_PID" 2>/dev/null; }

# Ctrl+X ("Ende") in the editor window, once it has the keyboard focus.
end_with_ctrl_x() {
    wait_until wayland_has_focus || fail "the editor window never got the keyboard focus"
    xdotool key ctrl+x
    wait_until wayland_window_closed || fail "Ende did not close the window"
}

# road: whether another program pastes the line between the end and its own copy
for road in "paste in between" "no paste"; do
    glyphor_start_wayland
    wait_until wayland_has_focus || fail "the editor window never got the keyboard focus"
    xdotool key ctrl+c
    wait_until wayland_clipboard_is "$line" || true
    expect_eq "$road: Ctrl+C" "$line" "$(wayland_clipboard)"
    end_with_ctrl_x
    if [ "$road" == "paste in between" ]; then
        expect_eq "$road: the line after Ende" "$line" "$(wayland_clipboard)"
    fi
    wayland_copy "something else from $road"
    wait_until program_ended || fail "$road: the program stayed after another program copied"
    wait_until wayland_clipboard_is "something else from $road" || true
    expect_eq "$road: the other program's text" "something else from $road" "$(wayland_clipboard)"
done

# The clipboard now holds another program's text: with nothing of its own to keep, "Ende" ends
# the program at once, every time. Ending while the compositor still answers the closing of the
# window is where Qt's Wayland teardown now and then hung (a few ends in a hundred), so that
# road is taken again and again.
ends=25
for attempt in $(seq 1 $ends); do
    glyphor_start_wayland
    end_with_ctrl_x
    wait_until program_ended || fail "end $attempt: the program stayed although it had copied nothing"
done
echo "ok: with nothing copied Ende ended the program, $ends times out of $ends"
