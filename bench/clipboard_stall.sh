#!/usr/bin/env bash
# The longest stall of the event loop while another program takes the clipboard, in Xvfb with
# a window manager: glyphor_clipboard_stall with no owner (the reference), an owner that
# answers, and one that never answers, with the editor alone and with the overview following
# the clipboard. The goal is under 100 ms with the hung owner.
#   bash bench/clipboard_stall.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "${1:-build-bench}" && pwd)
# shellcheck source=SCRIPTDIR/../tests/xsession/xsession.sh
source "$root/tests/xsession/xsession.sh"
xsession_start
out=$(mktemp)
"$build_dir/bench/glyphor_clipboard_stall" "$root/tests/e2e/clipboard_owner.py" >"$out" 2>/dev/null
printf '| %-58s | %8s | %9s | %6s | %-8s | %-3s |\n' "longest event-loop stall (ms)" Glyphor "no owner" ratio target met
awk '
    /^stall / { split($4, kv, "="); ms[$2 " " $3] = kv[2] }
    END {
        n = split("editor editor+overview", windows, " ")
        for (i = 1; i <= n; i++) {
            w = windows[i]; ref = ms[w " none"]
            for (j = 1; j <= 2; j++) {
                owner = (j == 1) ? "answering" : "hung"
                v = ms[w " " owner]
                printf "| %-58s | %8d | %9d | %6.2f | %-8s | %-3s |\n", \
                    (owner == "hung" ? "a " : "an ") owner " owner takes the clipboard, " w, v, ref, \
                    (ref > 0 ? v / ref : 0), "< 100", (v < 100 ? "yes" : "NO")
            }
        }
    }' "$out"
rm -f "$out"
