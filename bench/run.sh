#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in build-bench (Release) and runs them all:
# start-up and peak memory against a bare Qt window, instructions and repainted area per
# pointer event, and the code line and hit zones alone. Prints one table of figures.
# Extra arguments go to bench/measure.py (--rounds, --events, --callgrind-runs, --repetitions).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test

build_dir=build-bench
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLYPHOR_BENCHMARKS=ON \
        -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build_dir" --target glyphor_startup_probe glyphor_startup_floor \
    glyphor_event_cost glyphor_model_bench

python3 bench/measure.py "$build_dir" "$@"
