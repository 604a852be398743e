#!/usr/bin/env bash
# Installs what is missing, builds Glyphor (into GLYPHOR_BUILD_DIR, default build) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "glyphor: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
    exit 1
fi
build_dir="${GLYPHOR_BUILD_DIR:-build}"
bash scripts/install-packages.sh run
GLYPHOR_BUILD_DIR="$build_dir" GLYPHOR_BUILD_TARGET=glyphor bash scripts/build.sh
exec "$build_dir/glyphor"
