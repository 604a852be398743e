#!/usr/bin/env bash
# Installs what is missing, builds Glyphor and runs every test: once in the normal build
# (GLYPHOR_BUILD_DIR, default build), then the unit and widget tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer in a folder beside it (its name plus -asan),
# and once more built without X11 (-DGLYPHOR_X11=OFF; its name plus -nox11), where only those
# tests and what they link are built.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${GLYPHOR_BUILD_DIR:-build}"
build_dir="${build_dir%/}"
asan_dir="$build_dir-asan"
nox11_dir="$build_dir-nox11"
bash scripts/install-packages.sh test

GLYPHOR_BUILD_DIR="$build_dir" bash scripts/build.sh
(cd "$build_dir" && ctest --output-on-failure --parallel 2)

GLYPHOR_BUILD_DIR="$asan_dir" bash scripts/build.sh -DGLYPHOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
(cd "$asan_dir" && ctest --output-on-failure --parallel 2 --label-exclude 'e2e|install')

GLYPHOR_BUILD_DIR="$nox11_dir" GLYPHOR_BUILD_TARGET=glyphor_tests bash scripts/build.sh \
    -DGLYPHOR_X11=OFF
(cd "$nox11_dir" && ctest --output-on-failure --parallel 2 --label-exclude 'e2e|install')
