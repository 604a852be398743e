# shellcheck shell=bash
# Sourced by the end-to-end tests of working on a whole set: the steps a user takes between the
# editor, the collection window and the overview, each the way a user does it, with the mouse or
# the keys the menus name. The windows and menu entries are found on the accessibility bus.

# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/../xsession/xsession.sh"

# A private X server with the accessibility bus, and the program in it; W is its editor window.
set_session_start() {
    xsession_start
    accessibility_bus_start
    glyphor_start_editor
}

# A click into the name box gives the editor the keyboard, whichever window had it.
focus_editor() {
    click_control "$W" Zeichen
}

# A character composed from scratch: the red cross, the segments, then the name typed over the
# name box's text.
compose() { # name segment...
    local name=$1
    shift
    click_control "$W" Command_CLR
    press_segments "$W" "$@"
    focus_editor
    xdotool key ctrl+a
    xdotool type --delay 30 -- "$name"
}

# The editor's code line, as Ctrl+C copies it. Something else goes on the clipboard first, so
# that only the copy can put the line there.
copied_code() {
    printf 'vorher' | xclip -selection clipboard -i
    focus_editor
    xdotool key ctrl+c
    wait_until clipboard_is_not 'vorher' || fail "Ctrl+C in the editor copied nothing"
    clipboard
}

# "Bearbeiten" > "Grundzeichensatz ergänzen" without the mouse: Alt+B opens the menu, G chooses
# the entry.
complete_ready_set_by_keys() {
    focus_editor
    step "Alt+B, G"
    xdotool key --delay 150 alt+b g
}

# The collection window, waiting for it to show.
collection_window() {
    window_id "Zwischenablage" || fail "the collection window is not open"
}

# The collection's text as its text box copies it, with LF between the lines: a click into the
# text, Ctrl+A and Ctrl+C. The caret stays in the collection window.
copied_collection() {
    local window
    window=$(collection_window)
    printf 'vorher' | xclip -selection clipboard -i
    xdotool mousemove --window "$window" 100 100
    sleep 0.1
    xdotool click 1
    sleep 0.1
    xdotool key ctrl+a ctrl+c
    wait_until clipboard_is_not 'vorher' || fail "Ctrl+C in the collection window copied nothing"
    clipboard
}

# A table as another program has it, pasted into the collection window: "Ansicht" >
# "Zwischenablage" opens the window without a line, and the table goes in after its empty first
# line.
paste_into_collection() { # table
    click_accessible "menu item" Ansicht
    click_accessible "menu item" Zwischenablage
    collection_window >/dev/null
    printf '%s' "$1" | xclip -selection clipboard -i
    keys_in_collection ctrl+End Return ctrl+v
    wait_until collection_is $'\n'"$1" || true
    expect_eq "the table pasted" $'\n'"$1" "$collection"
}

# For wait_until: whether the collection's text is this, or has this many lines. Each try copies
# it once and leaves it in `collection`, for the check that follows the wait.
collection_is() { # text
    collection=$(copied_collection)
    [ "$collection" == "$1" ]
}
collection_lines_are() { # count
    collection=$(copied_collection)
    [ "$(line_count "$collection")" == "$1" ]
}

# Keys pressed in the collection's text box, after a click into it.
keys_in_collection() { # key...
    local window
    window=$(collection_window)
    xdotool mousemove --window "$window" 100 100
    sleep 0.1
    xdotool click 1
    sleep 0.1
    step "keys in the collection: $*"
    xdotool key --delay 100 "$@"
}

# How many lines a text has, counting an empty last line after a final line break as none.
line_count() { # text
    if [ -z "$1" ]; then
        echo 0
    else
        printf '%s\n' "$1" | wc -l
    fi
}

# "Datei" > "Ende" by its key, Ctrl+X, from the editor. The program stays until another takes
# the clipboard, so the clipboard is what tells: this waits until it holds something else than
# what it held before.
end_program() {
    local before
    before=$(clipboard)
    focus_editor
    step "Ctrl+X"
    xdotool key ctrl+x
    within 10 "the clipboard to change at the end" clipboard_is_not "$before"
}

# The overview "Zeichensatz" by its key, Ctrl+G, from the editor; prints its window.
open_overview() {
    focus_editor
    xdotool key ctrl+g
    window_id "Zeichensatz" || fail "Ctrl+G opened no overview"
}
