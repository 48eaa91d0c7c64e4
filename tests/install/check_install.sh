#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what it puts under share/: the menu entry,
# the icon and the AppStream metainfo, each validated by its own tool, the manual page, the
# bash, zsh and fish completions, and the watch's user unit.
# Usage: check_install.sh <build folder>
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.orvex.DvdToMp4Converter
share=$prefix/share

test -x "$prefix/bin/OrvexDVDRipper"
grep -q "<svg" "$share/icons/hicolor/scalable/apps/$id.svg"
desktop-file-validate "$share/applications/$id.desktop"
grep -qx "Exec=OrvexDVDRipper %f" "$share/applications/$id.desktop"
grep -qx "MimeType=application/x-cd-image;x-content/video-dvd;" "$share/applications/$id.desktop"
grep -qx "Icon=$id" "$share/applications/$id.desktop"
grep -qx "Categories=AudioVideo;Video;AudioVideoEditing;" "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$share/metainfo/$id.metainfo.xml"
gzip -t "$share/man/man1/orvex-dvd2mp4.1.gz" "$share/man/man1/OrvexDVDRipper.1.gz"
bash -n "$share/bash-completion/completions/orvex-dvd2mp4"
test -f "$share/zsh/vendor-completions/_orvex-dvd2mp4"
test -f "$share/fish/vendor_completions.d/orvex-dvd2mp4.fish"
grep -q "GPL-3.0-or-later" "$share/doc/orvex-dvd-to-mp4/copyright"
unit=$prefix/lib/systemd/user/orvex-dvd2mp4-watch.service
grep -qE "^ExecStart=/.*/orvex-dvd2mp4 watch --config$" "$unit"
grep -qx "SuccessExitStatus=130 143" "$unit"
grep -qE "^Nice=[0-9]+$" "$unit"
echo "install tree is valid"
