#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in build-bench (Release) and runs them all:
# start-up and peak memory against a bare Qt window, instructions per event of the editor (a
# move, a press, an arrow key, Space, a click on an option), the code line and hit zones alone,
# a long session's memory and cost of an append, and the cost of choosing another output format,
# adding the ready set, rewriting every line and copying the set as a C table with the overview
# on 10,000 lines.
# Prints one table of figures.
# Extra arguments go to bench/measure.py (--rounds, --events, --callgrind-runs, --repetitions,
# --steps).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh bench

build_dir=build-bench
GLYPHOR_BUILD_DIR=$build_dir GLYPHOR_BUILD_TARGET=glyphor_benchmarks bash scripts/build.sh \
    -DCMAKE_BUILD_TYPE=Release -DGLYPHOR_BENCHMARKS=ON -DBUILD_TESTING=OFF

python3 bench/measure.py "$build_dir" "$@"

# The event loop's longest stall while another program takes the clipboard, in Xvfb.
bash bench/clipboard_stall.sh "$build_dir"
