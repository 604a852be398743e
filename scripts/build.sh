#!/usr/bin/env bash
# Configures and builds Glyphor into a build folder (default: build; GLYPHOR_BUILD_DIR chooses
# another), everything or just GLYPHOR_BUILD_TARGET. Extra arguments go to CMake's configure
# step. Rebuilding an up-to-date tree does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${GLYPHOR_BUILD_DIR:-build}"
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
cmake --build "$build_dir" ${GLYPHOR_BUILD_TARGET:+--target "$GLYPHOR_BUILD_TARGET"}
