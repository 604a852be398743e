#!/usr/bin/env bash
# A clipboard owner that never answers (clipboard_owner.py hung) must not freeze the program:
# it starts with one present and follows the pointer, keeps following it when one takes the
# clipboard while it runs, Ctrl+V then changes nothing (a button focused or in the name box),
# and the overview opened on the clipboard shows no glyphs and says that the clipboard does
# not answer. Qt's own reads wait five seconds for such an owner, so every deadline here is
# two seconds: they tell a frozen window from a working one and measure nothing.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
# The menus are found on the accessibility bus.
accessibility_bus_start
owner() { # takes the clipboard and hangs
    local log
    log=$(mktemp)
    /usr/bin/python3 "$(dirname "$0")/clipboard_owner.py" hung >"$log" 2>&1 &
    EXTRA_PIDS="${EXTRA_PIDS:-} $!"
    within 5 "the hung owner takes the clipboard" grep -q ready "$log"
    rm -f "$log"
}

# The colour of a segment's point, as the window shows it.
segment_pixel() { # segment
    local x y device
    read -r x y <<<"${segment_points[$1]}"
    device=$(twips_to_device "$W" "$x" "$y")
    import -window "$W" png:- | convert - -crop "1x1+${device% *}+${device#* }" txt:- |
        grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# The pointer on a segment highlights it, and off the figure again it no longer is.
follows_pointer() { # what
    local resting
    move_to_twips "$W" "${below_figure[@]}"
    sleep 0.2
    resting=$(segment_pixel 6)
    read -r x y <<<"${segment_points[6]}"
    move_to_twips "$W" "$x" "$y"
    within 2 "$1: the segment under the pointer highlighted" pixel_is_not "$resting"
    move_to_twips "$W" "${below_figure[@]}"
    within 2 "$1: the highlight gone with the pointer" pixel_is "$resting"
    echo "ok: $1: the window follows the pointer"
}
pixel_is() { [ "$(segment_pixel 6)" == "$1" ]; }
pixel_is_not() { [ "$(segment_pixel 6)" != "$1" ]; }
clipboard_is() { [ "$(clipboard)" == "$1" ]; }

owner
glyphor_start
W=$(window_id "$editor_title" || true)
[ -n "$W" ] || fail "the editor window did not appear with a hung owner present"
xdotool windowmove --sync "$W" 0 0
follows_pointer "started with a hung owner"

# Glyphor's own copy first, then the hung owner takes the clipboard from it.
click_control "$W" Command_copy
within 2 "the program's copy on the clipboard" clipboard_is 'Case "": i2cOut 0 : i2cOut 0'
owner
follows_pointer "a hung owner took the clipboard"

# Ctrl+V with a button focused: the paste entry is greyed, nothing changes, and the window
# answers keys at once. Ctrl+C then copies the line the window showed before.
code_line='Case "": i2cOut 0 : i2cOut 0'
click_control "$W" Command_CLR # which takes the focus
xdotool key ctrl+v
follows_pointer "after Ctrl+V"
xdotool key ctrl+c
within 2 "Ctrl+C after Ctrl+V copies the unchanged line" clipboard_is "$code_line"
echo "ok: Ctrl+V changed nothing"

# Ctrl+V in the name box reads within the bound as well: the window follows the pointer
# meanwhile, and the name stays as typed.
owner
click_control "$W" Zeichen
xdotool type --delay 50 AB
xdotool key ctrl+v
follows_pointer "after Ctrl+V in the name box"
xdotool type C
xdotool key ctrl+c
within 2 "Ctrl+C copies the name as typed, nothing pasted" clipboard_is 'Case "ABC": i2cOut 0 : i2cOut 0'
echo "ok: Ctrl+V in the name box pasted nothing"

# The overview, opened on the clipboard of a hung owner.
owner
# "Ansicht" > "Zeichensatz", where the program shows them.
click_accessible "menu item" Ansicht
click_accessible "menu item" Zeichensatz
O=$(window_id "Zeichensatz" || true)
[ -n "$O" ] || fail "Ansicht > Zeichensatz opened no overview"
sleep 0.3
xdotool windowmove "$O" 560 0
sleep 0.3
follows_pointer "with the overview open"
# No glyph is blue; the note is dark text above the glyphs' frame, where nothing is drawn
# otherwise.
shot=$(mktemp --suffix=.png)
silent_note_shown() {
    import -window "$O" "$shot"
    [ "$(convert "$shot" -crop 400x30+0+0 txt:- | grep -c -E '#[0-3][0-9A-F][0-3][0-9A-F][0-3][0-9A-F]')" -gt 20 ]
}
within 3 "the overview says that the clipboard does not answer" silent_note_shown
expect_eq "blue glyph pixels in the overview" 0 "$(convert "$shot" txt:- | grep -c '#0000FF' || true)"
rm -f "$shot"
