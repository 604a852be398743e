#!/usr/bin/env bash
# On a screen of 1024 x 768 the overview opens beside the editor and the collection window,
# wherever the window manager has put those two: wholly on the screen and over none of the
# editor, frames included. Moved by the user and closed, it opens there again. The editor's
# close box closes it too, while the collection window stays and keeps the program running.
set -euo pipefail
export XVFB_SCREEN=1024x768x24
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
glyphor_start_editor

# A window's frame on the screen, as "left top right bottom" (right and bottom exclusive): its
# client area from xwininfo, grown by the frame the window manager reports.
frame_of() { # window
    local x y width height left right top bottom
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {print $4}')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y:/ {print $4}')
    width=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
    height=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
        sed -n 's/.*= *//p' | tr -d ,)
    echo "$((x - ${left:-0})) $((y - ${top:-0})) $((x + width + ${right:-0})) $((y + height + ${bottom:-0}))"
}
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }
overlap() { # "l t r b" "l t r b": the shared area
    awk -v a="$1" -v b="$2" 'BEGIN {
        split(a, p, " "); split(b, q, " ")
        w = (p[3] < q[3] ? p[3] : q[3]) - (p[1] > q[1] ? p[1] : q[1])
        h = (p[4] < q[4] ? p[4] : q[4]) - (p[2] > q[2] ? p[2] : q[2])
        print (w > 0 && h > 0) ? w * h : 0
    }'
}

# The collection window, where the window manager puts it.
click_control "$W" Command_Zwischenablage
C=$(window_id "Zwischenablage")
[ -n "$C" ] || fail "the collection window did not appear"
wait_until framed "$W" || fail "the editor got no frame"
wait_until framed "$C" || fail "the collection window got no frame"

# Ctrl+G from the character box.
click_control "$W" Zeichen
xdotool key ctrl+g
O=$(window_id "Zeichensatz")
[ -n "$O" ] || fail "Ctrl+G opened no overview"
wait_until framed "$O" || fail "the overview got no frame"
sleep 0.5
editor=$(frame_of "$W")
collection=$(frame_of "$C")
overview=$(frame_of "$O")
echo "editor [$editor], collection [$collection], overview [$overview]"
read -r left top right bottom <<<"$overview"
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1024 ] && [ "$bottom" -le 768 ] ||
    fail "the overview [$overview] leaves the screen of 1024 x 768"
echo "ok: the overview lies wholly on the screen"
expect_eq "the editor's area under the overview" 0 "$(overlap "$editor" "$overview")"
expect_eq "the collection window's area under the overview" 0 "$(overlap "$collection" "$overview")"

# Moved, closed and opened again: where the user left it.
xdotool windowmove --sync "$O" 300 320
sleep 0.3
moved=$(frame_of "$O")
press_close_box "$O" || fail "the overview did not close"
click_control "$W" Zeichen
xdotool key ctrl+g
O=$(window_id "Zeichensatz")
[ -n "$O" ] || fail "Ctrl+G opened no overview the second time"
wait_until framed "$O" || fail "the overview got no frame"
frame_is() { [ "$(frame_of "$O")" == "$1" ]; }
wait_until frame_is "$moved" || true
expect_eq "the overview opened again" "$moved" "$(frame_of "$O")"

# The editor's close box takes the overview along; the collection window stays.
press_close_box "$W" || fail "the editor window did not close"
wait_until no_window_titled "Zeichensatz" || fail "the overview stayed after the editor's close box"
echo "ok: the overview closed with the editor"
[ "$(window_id "Zwischenablage")" == "$C" ] || fail "the collection window went with the editor"
kill -0 "$GLYPHOR_PID" || fail "the program ended with the collection window open"
echo "ok: the collection window keeps the program running"
