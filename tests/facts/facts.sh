# shellcheck shell=bash
# Sourced by tests/xsession/xsession.sh: the tests' facts of the editor's design, read from
# test_facts.txt, the same table the C++ tests are built with.
#   editor_title                  the editor window's title
#   client_twips                  (width height) of the editor's client area
#   control_rects[NAME]           "left top width height" of the control with that object name
#   control_kinds[NAME]           its kind: picture-button, text-box, option, frame or image
#   segment_points[INDEX]         "x y", a point inside that segment
#   figure_centre, below_figure   (x y), points on the figure that pick no segment
# Lengths are twips on the client area.

# shellcheck disable=SC2034 # for the scripts that source this file
read_test_facts() { # file
    local line kind name values
    declare -gA control_rects=() control_kinds=() facts_points=()
    segment_points=()
    editor_title=
    client_twips=()
    while IFS= read -r line; do
        # The title keeps its blanks: it is read whole, between its quotes.
        if [[ $line =~ ^title\ \"([^\"]*)\" ]]; then
            editor_title=${BASH_REMATCH[1]}
            continue
        fi
        line=${line%%#*}
        read -r kind name values <<<"$line"
        case "$kind" in
        "") ;;
        client) read -ra client_twips <<<"$name $values" ;;
        control)
            control_kinds[$name]=${values%% *}
            control_rects[$name]=${values#* }
            ;;
        segment) segment_points[name]=$values ;;
        point) facts_points[$name]=$values ;;
        *)
            echo "$1: cannot read the line: $line" >&2
            return 1
            ;;
        esac
    done <"$1"
    read -ra figure_centre <<<"${facts_points[figureCentre]}"
    read -ra below_figure <<<"${facts_points[belowFigure]}"
}

read_test_facts "$(dirname "${BASH_SOURCE[0]}")/test_facts.txt" || exit 1
