#!/usr/bin/env bash
# The Debian package that cpack makes: its control fields name the libraries it needs and the
# fonts it should have, it unpacks to the same layout as the install rules give, and the
# program it holds starts and opens its window. It is unpacked into a scratch root only,
# never installed on this system.
set -euo pipefail
source "$(dirname "$0")/layout.sh"
: "${GLYPHOR_BUILD_DIR:?}" "${GLYPHOR_SCRATCH:?}" "${GLYPHOR_VERSION:?}"

rm -rf "$GLYPHOR_SCRATCH"
mkdir -p "$GLYPHOR_SCRATCH"
log=$(cpack --config "$GLYPHOR_BUILD_DIR/CPackConfig.cmake" -B "$GLYPHOR_SCRATCH" 2>&1) ||
    fail "cpack: $log"
deb=$GLYPHOR_SCRATCH/glyphor_${GLYPHOR_VERSION}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "cpack made no $deb: $log"
ok "cpack made $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
# The package names of a relation field, one a line, without versions.
packages_of() { field "$1" | tr ',' '\n' | sed 's/(.*)//; s/|.*//; s/ //g' | sed '/^$/d'; }

expect_eq "Package" "glyphor" "$(field Package)"
expect_eq "Version" "$GLYPHOR_VERSION" "$(field Version)"
expect_eq "Section" "electronics" "$(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    fail "Maintainer needs a name and a mail address: $(field Maintainer)"
ok "Maintainer"
[ "$(field Description | wc -l)" -ge 2 ] || fail "Description has no long description"
ok "Description has a synopsis and a long description"
echo "Depends: $(field Depends)"
packages_of Depends | grep -qx libqt6widgets6 || fail "Depends does not name libqt6widgets6"
ok "Depends names libqt6widgets6"
# Qt's German texts: the program loads the catalogue at start.
packages_of Depends | grep -qx qt6-translations-l10n || fail "Depends does not name qt6-translations-l10n"
ok "Depends names qt6-translations-l10n"
# The face the shapes are proposed from.
packages_of Depends | grep -qx fonts-dejavu-core || fail "Depends does not name fonts-dejavu-core"
ok "Depends names fonts-dejavu-core"
# dpkg-shlibdeps took the names from the libraries the program links; each must be a real
# package, which here means one installed for the build.
for package in $(packages_of Depends); do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        fail "Depends names $package, which is no installed package"
done
ok "every package in Depends exists"
expect_eq "Recommends" "fonts-liberation2" "$(packages_of Recommends)"

root=$GLYPHOR_SCRATCH/root
dpkg-deb --extract "$deb" "$root"
check_layout "$root" "$GLYPHOR_VERSION"
missing=$(ldd "$root/usr/bin/glyphor" | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries not found: $missing"
ok "every library of the unpacked program is found"

# The unpacked program itself, not the one in the build tree, opens its window.
export GLYPHOR_EXE=$root/usr/bin/glyphor
# shellcheck source=SCRIPTDIR/../xsession/xsession.sh
source "$(dirname "$0")/../xsession/xsession.sh"
xsession_start
glyphor_start
W=$(window_id "$editor_title" || true)
[ -n "$W" ] || fail "the unpacked program showed no window \"$editor_title\""
ok "the unpacked program shows its window"
press_close_box "$W" || fail "the window did not close"
wait_until bash -c "! kill -0 $GLYPHOR_PID 2>/dev/null" ||
    fail "the unpacked program did not end when its window was closed"
status=0
wait "$GLYPHOR_PID" || status=$?
expect_eq "exit status after the close box" 0 "$status"
