#!/usr/bin/env bash
# Runs a test program as on a desktop where a screen reader listens: a private X server with a
# window manager, a private session bus and the accessibility bus on it, and Qt told to serve
# that bus. The program's exit status is the script's.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start

# shellcheck disable=SC2016 # expanded by the inner shell
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    status=0
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" || status=$?
    kill "$launcher" 2>/dev/null
    wait 2>/dev/null
    exit "$status"
' bash "$@"
