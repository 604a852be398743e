#!/usr/bin/env bash
# Installs the Debian packages Glyphor needs that are not installed yet.
#   install-packages.sh run    what building and starting the program needs
#   install-packages.sh test   that, plus what the tests and benchmarks need
# A second run finds everything in place and installs nothing.
set -euo pipefail

build_packages=(
    cmake ninja-build g++ pkgconf
    qt6-base-dev libxcb1-dev
    fonts-liberation2
)
test_packages=(
    xvfb xauth openbox xdotool xclip x11-utils x11-xserver-utils x11-apps
    python3 python3-xlib bc imagemagick
    valgrind libbenchmark-dev time
    desktop-file-utils appstream dpkg-dev file
)

case "${1:-}" in
run) wanted=("${build_packages[@]}") ;;
test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 run|test" >&2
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

if ! command -v apt-get >/dev/null 2>&1; then
    echo "glyphor: missing packages (${missing[*]}) and no apt-get to install them; this needs Debian 12." >&2
    exit 1
fi
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "glyphor: missing packages (${missing[*]}); run as root or install sudo." >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "glyphor: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q >/dev/null
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
