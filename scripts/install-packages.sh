#!/usr/bin/env bash
# Installs the Debian packages Glyphor needs that are not installed yet.
#   install-packages.sh run    what building and starting the program needs
#   install-packages.sh test   that, plus what the tests need
#   install-packages.sh bench  that, plus what only the benchmarks need
# A second run finds everything in place and installs nothing. Where it cannot install (not
# Debian 12, no apt-get, neither root nor sudo) it says so in one line and leaves the build to
# go on with what is there: CMake then names whatever is really missing.
set -euo pipefail

build_packages=(
    cmake ninja-build g++ pkgconf mold
    qt6-base-dev libxcb1-dev
    fonts-liberation2 fonts-dejavu-core qt6-translations-l10n
)
test_packages=(
    xvfb xauth openbox xdotool xclip x11-utils x11-xserver-utils x11-apps
    dbus-daemon at-spi2-core python3-pyatspi
    python3 python3-xlib bc imagemagick
    weston wl-clipboard qt6-wayland
    desktop-file-utils appstream dpkg-dev file
)
bench_packages=(valgrind libbenchmark-dev time)

case "${1:-}" in
run) wanted=("${build_packages[@]}") ;;
test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
bench) wanted=("${build_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}") ;;
*)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Goes on without installing: one line on what is missing and why nothing is installed.
skip() { # reason
    echo "glyphor: $1; not installing packages (missing: ${missing[*]}); the build goes on with what is installed." >&2
    exit 0
}

# The package names and versions above are Debian 12's.
is_debian_12() {
    local release=/etc/os-release
    [ -r "$release" ] || release=/usr/lib/os-release
    [ -r "$release" ] || return 1
    # shellcheck source=/dev/null # the system's, read in a subshell to keep its names out
    (. "$release" && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

is_debian_12 || skip "this is not Debian 12"
command -v apt-get >/dev/null 2>&1 || skip "there is no apt-get"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || skip "this is not root and there is no sudo"
    as_root=(sudo)
fi

# Quiet when it works; apt's own messages when it does not.
apt_get() { # arguments...
    local log
    if ! log=$("${as_root[@]}" apt-get "$@" 2>&1); then
        printf '%s\n' "$log" >&2
        echo "glyphor: apt-get $1 failed" >&2
        exit 1
    fi
}

echo "glyphor: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt_get update -q
apt_get install -y -q --no-install-recommends "${missing[@]}"
