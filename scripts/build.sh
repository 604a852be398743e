#!/usr/bin/env bash
# Configures and builds Glyphor into a build folder (default: build; GLYPHOR_BUILD_DIR chooses
# another), everything or just GLYPHOR_BUILD_TARGET. Extra arguments go to CMake's configure
# step, which runs every time so that they take effect in an existing folder too; CMake keeps
# them in its cache for later runs. Rebuilding an up-to-date tree does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${GLYPHOR_BUILD_DIR:-build}"
# A new folder builds optimised without debug information unless told otherwise (debug
# information makes every compile, precompiled header and link slower; the sanitizer build is a
# Debug build and has it), through ccache where it is installed (a build after switching
# branches, or in another folder, then reuses what was compiled before); an existing one keeps
# what it was given.
defaults=()
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    defaults=(-DCMAKE_BUILD_TYPE=Release)
    if command -v ccache >/dev/null 2>&1; then
        defaults+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
fi
# ccache caches sources compiled with precompiled headers only when told that it may.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
# Configuring is quiet when it succeeds; when it fails, CMake's messages say why.
if ! log=$(cmake -S . -B "$build_dir" -G Ninja "${defaults[@]}" "$@" 2>&1); then
    printf '%s\n' "$log" >&2
    echo "glyphor: configuring $build_dir failed" >&2
    exit 1
fi
cmake --build "$build_dir" ${GLYPHOR_BUILD_TARGET:+--target "$GLYPHOR_BUILD_TARGET"}
