#!/usr/bin/env bash
# `cmake --install` into a scratch root, as a distribution's packaging does with DESTDIR: the
# program, its desktop entry, metainfo and icons land where a Linux desktop looks for them.
set -euo pipefail
source "$(dirname "$0")/layout.sh"
: "${GLYPHOR_BUILD_DIR:?}" "${GLYPHOR_SCRATCH:?}" "${GLYPHOR_VERSION:?}"

rm -rf "$GLYPHOR_SCRATCH"
log=$(DESTDIR="$GLYPHOR_SCRATCH/root" cmake --install "$GLYPHOR_BUILD_DIR" --prefix /usr 2>&1) ||
    fail "cmake --install: $log"
check_layout "$GLYPHOR_SCRATCH/root" "$GLYPHOR_VERSION"
