#!/usr/bin/env bash
# Installs what is missing, builds Glyphor and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "glyphor: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
    exit 1
fi
bash scripts/install-packages.sh run
GLYPHOR_BUILD_TARGET=glyphor bash scripts/build.sh
exec build/glyphor
