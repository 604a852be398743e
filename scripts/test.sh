#!/usr/bin/env bash
# Installs what is missing, builds Glyphor once (GLYPHOR_BUILD_DIR, default build) and runs
# every test in it: unit, widget and end-to-end tests, side by side.
#   test.sh                the everyday run
#   test.sh --all          that, then the rest of the matrix
#   test.sh --matrix-only  the rest of the matrix alone: the long random sequences (label
#                          long, which the everyday run leaves out) in the everyday build folder;
#                          the unit and widget tests under AddressSanitizer and
#                          UndefinedBehaviorSanitizer (the build folder's name plus -asan), and
#                          built without X11 (-DGLYPHOR_X11=OFF; its name plus -nox11), where only
#                          those tests and what they link are built. Warnings are errors in these
#                          builds.
set -euo pipefail
cd "$(dirname "$0")/.."
everyday=yes
matrix=
case "${1:-}" in
"") ;;
--all) matrix=yes ;;
--matrix-only)
    everyday=
    matrix=yes
    ;;
*)
    echo "usage: $0 [--all | --matrix-only]" >&2
    exit 2
    ;;
esac

build_dir="${GLYPHOR_BUILD_DIR:-build}"
build_dir="${build_dir%/}"
# The end-to-end tests mostly wait for windows and the clipboard, so more tests run at once than
# there are cores: three a core in the everyday run, which has them. The rest of the matrix is
# tests that compute, a few more at once than there are cores, so that a long one under the
# sanitizers is not slowed towards its timeout.
everyday_jobs=$(($(nproc) * 3))
jobs=$(($(nproc) + 2))
bash scripts/install-packages.sh test

# Builds a folder, all of it or one target, and runs its tests but those with the excluded
# labels (a ctest pattern; empty for none), this many at once.
build_and_test() { # folder excluded-labels target jobs configure-argument...
    local dir=$1 excluded=$2 target=$3 parallel=$4
    shift 4
    GLYPHOR_BUILD_DIR="$dir" GLYPHOR_BUILD_TARGET="$target" bash scripts/build.sh "$@"
    (cd "$dir" && ctest --output-on-failure --parallel "$parallel" ${excluded:+--label-exclude "$excluded"})
}

if [ -n "$everyday" ]; then
    build_and_test "$build_dir" long "" "$everyday_jobs"
fi
if [ -n "$matrix" ]; then
    GLYPHOR_BUILD_DIR="$build_dir" GLYPHOR_BUILD_TARGET=reliability_tests bash scripts/build.sh
    (cd "$build_dir" && ctest --output-on-failure --parallel "$jobs" --label-regex long)
    build_and_test "$build_dir-asan" 'e2e|install|long' "" "$jobs" \
        -DGLYPHOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    build_and_test "$build_dir-nox11" 'e2e|install|long' glyphor_tests "$jobs" \
        -DGLYPHOR_X11=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
fi
