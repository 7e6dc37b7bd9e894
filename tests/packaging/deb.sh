#!/usr/bin/env bash
# Makes the Debian package with CPack from the finished build and checks
# its control fields and its contents. The package stays in OUT_FOLDER for
# the lintian run.
#
#   deb.sh BUILD_FOLDER OUT_FOLDER VERSION
set -uo pipefail
BUILD=$1
OUT=$2
VERSION=$3
fail() { echo "FAIL: $*"; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || fail "$tool missing"
done

rm -rf "$OUT"
cpack -G DEB -B "$OUT" --config "$BUILD/CPackConfig.cmake" > "$OUT.log" 2>&1 \
    || fail "cpack failed: $(cat "$OUT.log")"
deb=$OUT/sitoteca_${VERSION}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb: $(ls "$OUT")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = sitoteca ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "Version: $(field Version)"
depends=$(field Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libsqlite3-0 libpulse0 fonts-liberation xdg-utils; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in \
    ./usr/bin/sitoteca \
    ./usr/libexec/sitoteca/sitoteca \
    ./usr/share/applications/sitoteca.desktop \
    ./usr/share/metainfo/sitoteca.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/sitoteca.png \
    ./usr/share/icons/hicolor/128x128/apps/sitoteca.png \
    ./usr/share/icons/hicolor/256x256/apps/sitoteca.png \
    ./usr/share/sitoteca/Agenda.mdb \
    ./usr/share/sitoteca/redirecciona.htm \
    ./usr/share/doc/sitoteca/copyright; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
echo "$deb: fields and contents as expected"
