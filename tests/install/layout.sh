# Sourced by the install tests. check_layout checks a root folder that holds Glyphor installed
# with the prefix /usr, as `cmake --install` with DESTDIR lays it out and as the Debian package
# unpacks: the files a desktop looks for, under one application id, accepted by the freedesktop
# and AppStream validators.

APP_ID=io.github.glyphor.glyphor
ICON_SIZES=(16 32 48 64 128 256)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

ok() { echo "ok: $*"; }

expect_eq() { # what expected actual
    [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"
    ok "$1"
}

# The value of a key of the desktop entry, "" when the key is missing.
entry_value() { # file key
    awk -v key="$2" 'index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$1"
}

# Width and height of a PNG file from its header, "WxH"; fails for anything else.
png_size() { # file
    /usr/bin/python3 - "$1" <<'EOF'
import struct, sys
header = open(sys.argv[1], "rb").read(24)
if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
    sys.exit(sys.argv[1] + " is not a PNG file")
print("%dx%d" % struct.unpack(">II", header[16:24]))
EOF
}

# One fact of the metainfo file, by an ElementTree path; the text of the first match, or the
# attribute after "@".
metainfo_value() { # file path [attribute]
    /usr/bin/python3 - "$@" <<'EOF'
import sys
import xml.etree.ElementTree as tree
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
root = tree.parse(sys.argv[1]).getroot()
path = sys.argv[2]
if path.startswith("summary:"):  # summary:<lang>, "" for the untranslated one
    lang = path.split(":", 1)[1]
    found = [e for e in root.findall("summary") if e.get(XML_LANG, "") == lang]
else:
    found = root.findall(path)
if found:
    print(found[0].get(sys.argv[3], "") if len(sys.argv) > 3 else (found[0].text or "").strip())
EOF
}

check_layout() { # root version
    local root=$1 version=$2
    local usr=$root/usr
    local desktop=$usr/share/applications/$APP_ID.desktop
    local metainfo=$usr/share/metainfo/$APP_ID.metainfo.xml

    # Exactly these files: nothing of the build (libraries, tests, tools) may come along.
    local expected=("./usr/bin/glyphor" "./usr/share/applications/$APP_ID.desktop"
        "./usr/share/metainfo/$APP_ID.metainfo.xml")
    local size
    for size in "${ICON_SIZES[@]}"; do
        expected+=("./usr/share/icons/hicolor/${size}x$size/apps/$APP_ID.png")
    done
    expect_eq "installed files" "$(printf '%s\n' "${expected[@]}" | sort)" \
        "$(cd "$root" && find . ! -type d | sort)"
    [ -x "$usr/bin/glyphor" ] && file -b "$usr/bin/glyphor" | grep -q '^ELF' ||
        fail "bin/glyphor is no executable program"
    ok "bin/glyphor is an executable program"

    # The desktop entry: valid without a single warning, and pointing at what is installed.
    local report
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate warns: $report"
    ok "desktop-file-validate accepts the desktop entry"
    expect_eq "Name" "Glyphor" "$(entry_value "$desktop" Name)"
    local exec
    exec=$(entry_value "$desktop" Exec)
    [ -x "$usr/bin/${exec%% *}" ] || fail "Exec=$exec names no installed program"
    ok "Exec names the installed program"
    expect_eq "Icon" "$APP_ID" "$(entry_value "$desktop" Icon)"
    expect_eq "Terminal" "false" "$(entry_value "$desktop" Terminal)"
    expect_eq "Categories" "Development;Electronics;" "$(entry_value "$desktop" Categories)"
    local key
    for key in GenericName Comment; do
        local english german
        english=$(entry_value "$desktop" "$key")
        german=$(entry_value "$desktop" "${key}[de]")
        [ -n "$english" ] && [ -n "$german" ] && [ "$english" != "$german" ] ||
            fail "$key needs an English text and a German translation"
        ok "$key in English and German"
    done

    # The metainfo: valid for the software centres, its launchable the installed desktop entry
    # (validate-tree looks that up), one id for all, and the release of this version.
    report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) ||
        fail "appstreamcli validate: $report"
    report=$(appstreamcli validate-tree --no-net --explain "$root" 2>&1) ||
        fail "appstreamcli validate-tree: $report"
    ok "appstreamcli accepts the metainfo and the tree"
    expect_eq "metainfo id" "$APP_ID" "$(metainfo_value "$metainfo" id)"
    expect_eq "launchable" "$APP_ID.desktop" "$(metainfo_value "$metainfo" launchable)"
    expect_eq "the newest release" "$version" \
        "$(metainfo_value "$metainfo" releases/release version)"
    expect_eq "its date" "2026-12-12" "$(metainfo_value "$metainfo" releases/release date)"
    expect_eq "metadata licence" "CC0-1.0" "$(metainfo_value "$metainfo" metadata_license)"
    expect_eq "project licence" "MIT" "$(metainfo_value "$metainfo" project_license)"
    expect_eq "developer" "Glyphor developers" "$(metainfo_value "$metainfo" developer_name)"
    [[ "$(metainfo_value "$metainfo" content_rating type)" == oars-* ]] ||
        fail "the metainfo has no OARS content rating"
    ok "OARS content rating"
    [[ "$(metainfo_value "$metainfo" screenshots/screenshot/image)" == https://*.png ]] ||
        fail "the metainfo shows no screenshot"
    ok "screenshot"
    local english german
    english=$(metainfo_value "$metainfo" summary:)
    german=$(metainfo_value "$metainfo" summary:de)
    [ -n "$english" ] && [ -n "$german" ] && [ "$english" != "$german" ] ||
        fail "the summary needs an English text and a German translation"
    ok "summary in English and German"

    # The icon named by the desktop entry, in every size of the hicolor theme.
    for size in "${ICON_SIZES[@]}"; do
        expect_eq "icon ${size}x$size" "${size}x$size" \
            "$(png_size "$usr/share/icons/hicolor/${size}x$size/apps/$APP_ID.png")"
    done
}
