#!/usr/bin/env bash
# The program on a screen of high pixel density, set by QT_SCALE_FACTOR or by Xft.dpi (XFT_DPI):
# the window grows by the device pixel ratio, the pointer still finds the same segments and
# buttons, and the figure is drawn at the screen's full resolution, not blown up from a picture
# of the size it has at ratio 1.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
glyphor_start_editor
ratio=$(pixel_ratio)
awk -v r="$ratio" 'BEGIN { exit !(r > 1) }' || fail "set QT_SCALE_FACTOR or XFT_DPI above 1"

# |actual - expected| <= tolerance, for sizes that Qt rounds to whole device pixels.
expect_near() { # what expected actual tolerance
    awk -v e="$2" -v a="$3" -v t="$4" 'BEGIN { d = a - e; exit !(d <= t && -d <= t) }' ||
        fail "$1: expected $2 (within $4), got $3"
    echo "ok: $1"
}

# The client area fills the window's width: its width in twips, at 15 to a device-independent
# pixel.
width=$(xwininfo -id "$W" | awk '/Width:/ {print $2}')
expect_near "window width at ratio $ratio" \
    "$(awk -v r="$ratio" -v w="${client_twips[0]}" 'BEGIN { print w / 15 * r }')" \
    "$width" 1

# Presses on the figure pick the same segments as at ratio 1; a press between the bands only
# recomputes the line.
press_segments "$W" 5 # bit 5 of the first byte
xdotool key ctrl+c
wait_until clipboard_is 'Case "": i2cOut 32 : i2cOut 0' || true
expect_eq "segment 5 pressed, Ctrl+C" 'Case "": i2cOut 32 : i2cOut 0' "$(clipboard)"

press_segments "$W" 11    # bit 3 of the second byte
click_control "$W" Command_copy # the copy button
wait_until clipboard_is 'Case "": i2cOut 32 : i2cOut 8' || true
expect_eq "segment 11 pressed, copy button" 'Case "": i2cOut 32 : i2cOut 8' "$(clipboard)"

press_segment_at "$W" "${figure_centre[@]}" # in no zone
printf 'x' | xclip -selection clipboard -i
xdotool key ctrl+c
wait_until clipboard_is 'Case "": i2cOut 32 : i2cOut 8' || true
expect_eq "press in the centre, Ctrl+C" 'Case "": i2cOut 32 : i2cOut 8' "$(clipboard)"

# A point between the bands, so that no segment is highlighted in the picture.
move_to_twips "$W" "${below_figure[@]}"
sleep 0.3
shot=$(mktemp --suffix=.ppm)
# The test's own status goes on to xsession.sh's clean-up, which exits with it.
trap 'status=$?; set +e; rm -f "$shot"; (exit $status); xsession_cleanup' EXIT
import -window "$W" -depth 8 "ppm:$shot"

# The colours "r,g,b" of the device pixels in column x from row y0 to row y1 (or the last row),
# one row a line.
column() { # x y0 [y1]
    PYTHONPATH="$XSESSION_DIR" /usr/bin/python3 - "$shot" "$@" <<'EOF'
import sys
from ppm import read_ppm
width, height, pixels = read_ppm(sys.argv[1])
x, y0 = int(sys.argv[2]), int(sys.argv[3])
y1 = int(sys.argv[4]) if len(sys.argv) > 4 else height - 1
for y in range(y0, y1 + 1):
    start = (y * width + x) * 3
    print(",".join(str(v) for v in pixels[start:start + 3]))
EOF
}

pixel() { column "$1" "$2" "$2"; }

pixel_at_twips() { # x y
    local x y
    read -r x y < <(twips_to_device "$W" "$1" "$2")
    pixel "$x" "$y"
}

# The exact colours of lit and unlit segments.
segment_colour() { # segment
    local x y
    read -r x y <<<"${segment_points[$1]}"
    pixel_at_twips "$x" "$y"
}
expect_eq "lit segment 5 in its middle" "0,0,255" "$(segment_colour 5)"
expect_eq "lit segment 11 in its middle" "0,0,255" "$(segment_colour 11)"
expect_eq "unlit segment 10 in its middle" "224,224,224" "$(segment_colour 10)"
expect_eq "unlit segment 13 in its middle" "224,224,224" "$(segment_colour 13)"

# The one-pixel border lines frame the figure, 176 device-independent pixels from the top line
# to the bottom line: in device pixels that times the ratio.
read -r frame_x client_top < <(twips_to_device "$W" 1200 0)
first_row_of() { # colour: the first row below the client area's top in column frame_x
    local line
    line=$(column "$frame_x" "$client_top" |
        awk -v c="$1" '$0 == c && !n { n = NR } END { if (n) print n }')
    [ -n "$line" ] || fail "no pixel of colour $1 in column $frame_x"
    echo $((client_top + line - 1))
}
top=$(first_row_of "128,128,128")
bottom=$(first_row_of "255,255,255")
expect_near "height of the frame in device pixels" \
    "$(awk -v r="$ratio" 'BEGIN { print 176 * r }')" $((bottom - top)) 1

# Drawn for this screen, without antialiasing, every device pixel across a line has either the
# line's colour or the window's, and the line is its width times the ratio thick. A figure
# painted at ratio 1 and blown up smoothly would blend the two at the edges.
expect_sharp() { # what x_twips y0_twips y1_twips colour width_in_pixels
    local x y0 y1 counts
    read -r x y0 < <(twips_to_device "$W" "$2" "$3")
    read -r x y1 < <(twips_to_device "$W" "$2" "$4")
    counts=$(column "$x" "$y0" "$y1" | sort | uniq -c)
    [ "$(echo "$counts" | awk '$2 != "239,239,239" && $2 != c' c="$5")" == "" ] ||
        fail "$1: colours other than the line's and the window's across it: $counts"
    expect_near "$1, rows of its colour" "$(awk -v r="$ratio" -v w="$6" 'BEGIN { print w * r }')" \
        "$(echo "$counts" | awk '$2 == c { print $1 }' c="$5")" 1
}
# Segment 5, ten pixels thick around y 1440 twips; between the ends of segments 1 and 6.
expect_sharp "across segment 5" 900 1290 1590 "0,0,255" 10
# The top border line, one pixel thick at y 120 twips, above the top bars.
expect_sharp "across the top border line" 1200 0 210 "128,128,128" 1
