#!/usr/bin/env bash
# Takes the README's pictures from the real program in a private X server with a window
# manager: docs/editor.png, the editor with the character "A" composed, and
# docs/collection.png, a few characters gathered in the collection window. The pictures are
# taken at twice the usual pixel density, so that they stay sharp on such screens; the README
# shows them at half their size.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test
GLYPHOR_BUILD_TARGET=glyphor bash scripts/build.sh
build_dir=${GLYPHOR_BUILD_DIR:-build}
[[ "$build_dir" == /* ]] || build_dir=$PWD/$build_dir
export GLYPHOR_EXE=$build_dir/glyphor
export QT_SCALE_FACTOR=${QT_SCALE_FACTOR:-2}
mkdir -p docs

source tests/xsession/xsession.sh
xsession_start
glyphor_start
W=$(window_id "$editor_title")
[ -n "$W" ] || fail "the editor window did not appear"
# The editor in the top-left corner, and the collection window below it once it opens, so
# that neither covers the other while the pointer works in the editor.
xdotool windowmove --sync "$W" 0 0

# Clears the figure, lights the given segments and types the character's name.
compose() { # name segment...
    local name=$1
    shift
    click_control "$W" Command_CLR
    press_segments "$W" "$@"
    click_control "$W" Zeichen # into the character box
    xdotool key ctrl+a
    xdotool type --delay 30 -- "$name"
    # The pointer off the figure, where it highlights nothing.
    move_to_twips "$W" "${below_figure[@]}"
    sleep 0.3
}

gather() { click_control "$W" Command_Zwischenablage; }

# A picture of a wrong character is worse than none: the code line must be the expected one.
expect_code() { # line
    xdotool key ctrl+c
    wait_until [ "$(clipboard)" == "$1" ] || fail "the code line is [$(clipboard)], not [$1]"
}

# The window's own pixels, without the frame of this window manager. The window is brought to
# the front first: the collection window may lie behind the editor.
picture() { # window file
    xdotool windowactivate --sync "$1"
    sleep 0.3
    import -window "$1" "$2"
    echo "wrote $2 ($(identify -format '%wx%h' "$2"))"
}

# An "A" as it is drawn: the top bars, the four outer sides and the middle bars.
compose A 3 15 4 7 8 11 5 10
expect_code 'Case "A": i2cOut 184 : i2cOut 141'
picture "$W" docs/editor.png

gather
C=$(window_id "Zwischenablage")
[ -n "$C" ] || fail "the collection window did not appear"
xdotool windowmove --sync "$C" 0 "$(($(xwininfo -id "$W" | awk '/Height:/ {print $2}') + 80))"
compose H 4 5 7 8 10 11
expect_code 'Case "H": i2cOut 176 : i2cOut 13'
gather
compose I 0 2 3 12 13 15
expect_code 'Case "I": i2cOut 13 : i2cOut 176'
gather
compose - 5 10
expect_code 'Case "-": i2cOut 32 : i2cOut 4'
gather
# Back onto the screen as a whole for its picture.
xdotool windowmove --sync "$C" 100 100
picture "$C" docs/collection.png
