#!/usr/bin/env bash
# Makes the Debian package of a build and checks its fields and the exact list of its files.
# Usage: check_package.sh <build folder> <folder for the package> <version> <program folder>
#        <converter>
# (the program folder as installed under /usr, e.g. libexec/orvex-dvd-to-mp4; the converter is
# the FFmpeg that core/vevevevuv links to). lintian must find nothing to say of it.
set -euo pipefail
build=$1 out=$2 version=$3 programs=$4 converter=$5

rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
deb=$out/orvex-dvd-to-mp4_$version-1_$(dpkg --print-architecture).deb
test -f "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
fail() { echo "check_package.sh: $*" >&2; exit 1; }
[ "$(field Package)" = orvex-dvd-to-mp4 ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version is $(field Version)"
depends=$(field Depends)
for wanted in 'ffmpeg' 'libqt6svg6' 'libqt6widgets6 ' 'libmpv[0-9]+ ' 'libdvdread[0-9]+ ' 'libc6 ' \
              'libtesseract[0-9]+ '; do
  grep -Eq "(^|, )$wanted" <<<"$depends" || fail "Depends lacks $wanted: $depends"
done
for wanted in libdvd-pkg tesseract-ocr-eng; do
  grep -Eq "(^|, )$wanted(,|$)" <<<"$(field Recommends)" || fail "Recommends: $(field Recommends)"
done

# Every file and link, with a link's target; directories are left out.
actual=$(dpkg-deb -c "$deb" | grep -v '^d' | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' |
         sort)
expected=$(sort <<EOT
./usr/$programs/OrvexDVDRipper
./usr/$programs/orvex-dvd2mp4
./usr/$programs/orvex-ocr.so
./usr/$programs/core/vevevevuv -> $(realpath -m --relative-to="/usr/$programs/core" "$converter")
./usr/bin/OrvexDVDRipper -> ../$programs/OrvexDVDRipper
./usr/bin/orvex-dvd2mp4 -> ../$programs/orvex-dvd2mp4
./usr/share/applications/org.orvex.DvdToMp4Converter.desktop
./usr/share/icons/hicolor/scalable/apps/org.orvex.DvdToMp4Converter.svg
./usr/share/metainfo/org.orvex.DvdToMp4Converter.metainfo.xml
./usr/share/man/man1/orvex-dvd2mp4.1.gz
./usr/share/man/man1/OrvexDVDRipper.1.gz
./usr/share/doc/orvex-dvd-to-mp4/changelog.Debian.gz
./usr/share/lintian/overrides/orvex-dvd-to-mp4
./usr/share/bash-completion/completions/orvex-dvd2mp4
./usr/share/zsh/vendor-completions/_orvex-dvd2mp4
./usr/share/fish/vendor_completions.d/orvex-dvd2mp4.fish
./usr/share/doc/orvex-dvd-to-mp4/copyright
./usr/lib/systemd/user/orvex-dvd2mp4-watch.service
EOT
)
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  fail "the package's files differ from the expected ones (- expected, + packaged)"
fi
# Errors and warnings fail; the notes of lower levels are left to whoever reads them. lintian
# warns on its own standard error when it runs as root, as CI does.
if ! lintian --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1; then
  cat "$out/lintian.log" >&2
  fail "lintian finds faults in the package"
fi
echo "package $(basename "$deb") holds the expected files, and lintian is content"
