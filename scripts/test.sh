#!/usr/bin/env bash
# Installs what is missing, builds Glyphor and runs every test: once in the normal build,
# then the unit and widget tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test

bash scripts/build.sh
(cd build && ctest --output-on-failure --parallel 2)

GLYPHOR_BUILD_DIR=build-asan bash scripts/build.sh -DGLYPHOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
(cd build-asan && ctest --output-on-failure --parallel 2 --label-exclude 'e2e|install')
