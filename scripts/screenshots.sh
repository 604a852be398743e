#!/usr/bin/env bash
# Takes the README's pictures from the real program in a private X server with a window
# manager: docs/editor.png, the editor with the character "A" composed, docs/segments.png, the
# empty figure with each segment's number written on it, docs/collection.png, a few characters
# gathered in the collection window, docs/overview.png, the overview of a set gathered (the ten
# digits and the letters A, H, L and O) with "HALLO 42" typed into its "Vorschau", and
# docs/readyset.png, the overview of the whole ready set that "Grundzeichensatz ergänzen" adds,
# with "HALLO WELT" in its "Vorschau", and docs/proposals.png, the same with "Größe 5 °C", whose
# characters beyond the ready set are proposals. The pictures are taken at twice the usual pixel density,
# so that they stay sharp on such screens; the README shows them at half their size or less.
# Controls are clicked where the test facts place them, menu entries chosen by their access keys.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test
GLYPHOR_BUILD_TARGET=glyphor bash scripts/build.sh
build_dir=${GLYPHOR_BUILD_DIR:-build}
[[ "$build_dir" == /* ]] || build_dir=$PWD/$build_dir
export GLYPHOR_EXE=$build_dir/glyphor
export QT_SCALE_FACTOR=${QT_SCALE_FACTOR:-2}
mkdir -p docs
# At twice the density the usual screen has room for half as much: the whole ready set needs a
# screen twice as large.
export XVFB_SCREEN=${XVFB_SCREEN:-2560x2048x24}

source tests/xsession/xsession.sh
xsession_start
# A small window of another program in the screen's bottom-right corner, away from every
# picture, to take the keyboard while a picture is taken.
xlogo -geometry 40x40-0-0 >/dev/null 2>&1 &
EXTRA_PIDS=$!
S=$(window_id xlogo || true)
[ -n "$S" ] || fail "the window that takes the keyboard did not appear"
glyphor_start
W=$(window_id "$editor_title" || true)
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
    wait_until clipboard_is "$1" || fail "the code line is [$(clipboard)], not [$1]"
}

# The pictures carry no time of their own, so that taking them again changes only those whose
# pixels changed.
timeless=(-define "png:exclude-chunks=date,time")

# The window's own pixels, without the frame of this window manager. The window is brought to
# the front first: the collection window may lie behind the editor. Then the keyboard goes to
# the small window in the corner, so that no text box shows its caret: it blinks, and a picture
# would show it or not by chance.
picture() { # window file
    xdotool windowactivate --sync "$1"
    xdotool windowactivate --sync "$S"
    sleep 0.3
    import -window "$1" "${timeless[@]}" "$2"
    echo "wrote $2 ($(identify -format '%wx%h' "$2"))"
}

# An "A" as it is drawn: the top bars, the four outer sides and the middle bars.
compose A 3 15 4 7 8 11 5 10
expect_code 'Case "A": i2cOut 184 : i2cOut 141'
picture "$W" docs/editor.png

# The figure alone, every segment off, cut out of the window's picture between its border
# lines, with each segment's number written over the middle of its line.
numbered_figure() { # file
    local whole left top right bottom segment x y ratio
    whole=$(mktemp --suffix .png)
    ratio=$(pixel_ratio)
    ratio=${ratio%%.*} # whole device pixels per pixel are enough for placing text
    click_control "$W" Command_CLR
    move_to_twips "$W" "${below_figure[@]}"
    sleep 0.3
    picture "$W" "$whole"
    read -r left top <<<"$(twips_to_device "$W" 240 120)"
    read -r right bottom <<<"$(twips_to_device "$W" 2160 2760)"
    local draw=(-gravity NorthWest -font DejaVu-Sans-Bold -pointsize $((11 * ratio))
        -fill '#a00000' -undercolor '#ffffffd0')
    for segment in $(seq 0 15); do
        read -r x y <<<"${segment_points[$segment]}"
        read -r x y <<<"$(twips_to_device "$W" "$x" "$y")"
        # The text's top-left corner, so that its middle lies on the segment's middle.
        local width=$(((segment < 10 ? 4 : 8) * ratio))
        draw+=(-annotate "+$((x - left - width))+$((y - top - 7 * ratio))" "$segment")
    done
    convert "$whole" -crop "$((right - left + 1))x$((bottom - top + 1))+$left+$top" +repage \
        "${draw[@]}" "${timeless[@]}" "$1"
    rm -f "$whole"
    echo "wrote $1 ($(identify -format '%wx%h' "$1"))"
}

gather
C=$(window_id "Zwischenablage" || true)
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

# The ten digits, gathered into a fresh collection window, and the overview that shows them.
# The old collection window goes first: its close puts its lines on the clipboard, and the next
# gathering opens a new, empty one.
press_close_box "$C" || fail "the collection window did not close"
digits=(
    "3 15 7 4 11 8 0 12 9 6"  # 0: the frame and a slash
    "9 11 8"                  # 1: the right side and its flag
    "3 15 11 5 10 4 0 12"     # 2
    "3 15 11 10 8 0 12"       # 3
    "7 5 10 11 8"             # 4
    "3 15 7 5 10 8 0 12"      # 5
    "3 15 7 4 5 10 8 0 12"    # 6
    "3 15 11 8"               # 7
    "3 15 7 4 11 8 5 10 0 12" # 8
    "3 15 7 11 5 10 8 0 12"   # 9
)
# The code line of a character: each segment's bit in the first byte (0 to 7) or the second.
code_of() { # name segment...
    local name=$1 first=0 second=0 s
    shift
    for s in "$@"; do
        if ((s < 8)); then first=$((first | 1 << s)); else second=$((second | 1 << (s - 8))); fi
    done
    printf 'Case "%s": i2cOut %d : i2cOut %d' "$name" "$first" "$second"
}
# The four letters that "HALLO 42" needs beside the digits.
declare -A letters=(
    [A]="3 15 4 7 8 11 5 10" # the top bars, the outer sides and the middle bars
    [H]="4 5 7 8 10 11"
    [L]="7 4 0 12"
    [O]="3 15 7 4 11 8 0 12"
)
gather_character() { # name segment...
    compose "$@"
    expect_code "$(code_of "$@")"
    gather
}
for digit in 0 1 2 3 4 5 6 7 8 9; do
    # shellcheck disable=SC2086 # a list of segments
    gather_character "$digit" ${digits[$digit]}
done
for letter in A H L O; do
    # shellcheck disable=SC2086
    gather_character "$letter" ${letters[$letter]}
done
# A length in the program's pixels as device pixels.
device() { printf '%.0f' "$(echo "$1 * $(pixel_ratio)" | bc)"; }

# Chooses an entry of the editor's menus by its access keys, as a user does without a mouse:
# Alt with the menu's underlined letter opens the menu, the entry's letter chooses the entry.
choose_entry() { # menu-letter entry-letter
    xdotool windowactivate --sync "$W"
    xdotool key "alt+$1"
    sleep 0.3
    xdotool key "$2"
}

# Opens the overview ("Ansicht" > "Zeichensatz") at a size given in the program's pixels, types
# a word into its "Vorschau" (Alt+V goes there) and takes its picture; the overview closes again.
overview_picture() { # width height word file
    choose_entry a z
    O=$(window_id "Zeichensatz" || true)
    [ -n "$O" ] || fail "the overview did not appear"
    xdotool windowmove --sync "$O" 100 100
    xdotool windowsize --sync "$O" "$(device "$1")" "$(device "$2")"
    xdotool windowactivate --sync "$O"
    xdotool key alt+v
    xdotool type --delay 50 -- "$3"
    # The pointer away from the glyphs, whose tooltips would cover them.
    xdotool mousemove 0 "$(device 760)"
    sleep 0.5
    picture "$O" "$4"
    press_close_box "$O" || fail "the overview did not close"
}

# Seven glyphs in a row, two rows, the line above them and the preview beneath.
overview_picture 500 340 "HALLO 42" docs/overview.png

# The whole ready set in a fresh collection: the one with the digits goes first, so that none of
# the user's characters stands in for a ready one. The lines come in the form last chosen,
# "mit Code": copied out of the collection window, they must be 95.
C=$(window_id "Zwischenablage" || true)
[ -n "$C" ] || fail "the collection window with the digits is not open"
press_close_box "$C" || fail "the collection window did not close"
choose_entry b g # "Bearbeiten" > "Grundzeichensatz ergänzen"
C=$(window_id "Zwischenablage" || true)
[ -n "$C" ] || fail "Grundzeichensatz ergänzen opened no collection window"
ready_lines() { [ "$(clipboard | grep -c '^Case ".": i2cOut [0-9]* : i2cOut [0-9]*')" -eq 95 ]; }
xdotool windowactivate --sync "$C"
xdotool key ctrl+a ctrl+c
wait_until ready_lines || fail "the collection does not hold the 95 ready lines: [$(clipboard)]"
# Sixteen glyphs in a row (1024 pixels of a view between 1024 and 1087 wide), six rows, the line
# above them and the preview beneath.
overview_picture 1080 650 "HALLO WELT" docs/readyset.png
# The same set with a word it lacks letters of: "ö", "ß" and "°" drawn as proposed from the font.
overview_picture 1080 650 "Größe 5 °C" docs/proposals.png

# Last, as it clears the figure.
numbered_figure docs/segments.png
