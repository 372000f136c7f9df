#!/usr/bin/env bash
# Installs the build into a temporary prefix, as `cmake --install` does for a
# user, and checks what lands there: the programs, the desktop entry, the
# AppStream metadata, the icons and the manual pages, each accepted by its
# validator; and the installed renderer does its work with the build folder
# out of sight.
#
# Usage: check-install.sh BUILD_DIR
set -uo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../missing-tools.sh
. "$here/../missing-tools.sh"
require_tools cmake desktop-file-validate appstreamcli groff readelf python3
prefix=$(mktemp -d "${TMPDIR:-/tmp}/lumivane-prefix.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 ||
  { cat "$prefix.log"; rm -f "$prefix.log"; echo "FAIL: cmake --install"; exit 1; }
rm -f "$prefix.log"

app_id=example.orvantis.Lumivane
share=$prefix/share
expected=(
  bin/lumivane bin/lumivane-render
  "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
  share/man/man1/lumivane.1.gz share/man/man1/lumivane-render.1.gz
  "share/icons/hicolor/scalable/apps/$app_id.svg"
)
for n in 16 22 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${n}x${n}/apps/$app_id.png"); done
for f in "${expected[@]}"; do [ -s "$prefix/$f" ] || fail "not installed: $f"; done
for f in bin/lumivane bin/lumivane-render; do [ -x "$prefix/$f" ] || fail "not executable: $f"; done
extra=$(cd "$prefix/bin" && ls | grep -vx -e lumivane -e lumivane-render)
[ -z "$extra" ] || fail "unexpected programs installed: $extra"

# Each icon is a PNG of the size its folder names.
for n in 16 22 24 32 48 64 128 256; do
  python3 - "$share/icons/hicolor/${n}x${n}/apps/$app_id.png" "$n" <<'PY' || fail "icon ${n}x${n}"
import struct, sys
data = open(sys.argv[1], "rb").read(32)
n = int(sys.argv[2])
ok = data[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", data[16:24]) == (n, n)
sys.exit(0 if ok else 1)
PY
done

desktop=$share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $app_id.desktop"
grep -qx 'Exec=lumivane %f' "$desktop" || fail "the desktop entry does not pass the file to lumivane"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names another icon"
for type in image/bmp image/png image/jpeg image/tiff image/webp image/gif image/x-portable-pixmap \
            image/x-portable-graymap image/x-portable-bitmap image/x-tga; do
  grep -q "^MimeType=.*$type;" "$desktop" || fail "the desktop entry does not open $type"
done
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" ||
  fail "appstreamcli rejects the metadata"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$share/metainfo/$app_id.metainfo.xml" ||
  fail "the metadata does not name the desktop entry"

# Every language the program speaks, in the entry and the metadata, with no
# marker left unfilled.
metainfo=$share/metainfo/$app_id.metainfo.xml
for language in de fr es it pt_BR pl ru ja zh_CN ko; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "the desktop entry has no $key[$language]"
  done
  for element in name summary p li; do
    grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
      fail "the metadata has no <$element> in $language"
  done
done
grep -n "@[A-Z_]*@" "$desktop" "$metainfo" && fail "a marker is left in the desktop entry or the metadata"

for page in lumivane.1 lumivane-render.1; do
  warnings=$(gzip -dc "$share/man/man1/$page.gz" | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
done

# Nothing of the build folder is needed: no run-time search path into it,
# and the renderer works with the folder hidden.
for f in bin/lumivane bin/lumivane-render; do
  readelf -d "$prefix/$f" | grep -E 'RPATH|RUNPATH' | grep -q "$build" &&
    fail "$f searches the build folder for libraries"
done
work=$(mktemp -d "${TMPDIR:-/tmp}/lumivane-run.XXXXXX")
trap 'rm -rf "$prefix" "$work"' EXIT
python3 "$here/../e2e/make-picture.py" "$work/in.bmp" 7 5 3
render=("$prefix/bin/lumivane-render" adjust --brightness 40 "$work/in.bmp" "$work/out.bmp")
if [ "$(id -u)" -eq 0 ] && unshare -m --propagation private true 2>/dev/null; then
  # A private mount namespace with an empty folder over the build.
  unshare -m --propagation private sh -c 'mount -t tmpfs none "$0" && cd / && exec "$@"' \
    "$build" "${render[@]}" || fail "the installed renderer failed with the build folder hidden"
else
  echo "note: cannot hide the build folder here (needs root); running from / instead"
  (cd / && env -i PATH=/usr/bin:/bin "${render[@]}") || fail "the installed renderer failed"
fi
[ -s "$work/out.bmp" ] || fail "the installed renderer wrote nothing"
cmp -s "$work/in.bmp" "$work/out.bmp" && fail "the installed renderer left the picture unchanged"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "installed files are complete and valid"
