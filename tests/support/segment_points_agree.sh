#!/usr/bin/env bash
# The end-to-end scripts and the widget tests press the same places: the points of
# segment_points and figure_centre in tests/xsession/xsession.sh are those of segmentMiddles
# and figureCentre in tests/support/SegmentPoints.h, in the same order.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$root/tests/xsession/xsession.sh"
header=$root/tests/support/SegmentPoints.h

# Rows such as "    {840, 2520},  // 0  bottom bar, left half" become "0 840 2520".
cpp=$(sed -n 's|^ *{\([0-9]*\), \([0-9]*\)}, *// *\([0-9]*\) .*|\3 \1 \2|p' "$header")
[ "$(wc -l <<<"$cpp")" -eq 16 ] || fail "SegmentPoints.h: expected 16 rows, read: $cpp"
shell=$(for i in "${!segment_points[@]}"; do echo "$i ${segment_points[$i]}"; done)
expect_eq "points inside the segments" "$cpp" "$shell"

centre=$(sed -n 's|.*figureCentre{\([0-9]*\), \([0-9]*\)};.*|\1 \2|p' "$header")
expect_eq "centre of the figure" "$centre" "${figure_centre[*]}"
