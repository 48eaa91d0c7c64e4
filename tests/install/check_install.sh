#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the desktop integration it puts under
# share/: the menu entry, the icon and the AppStream metainfo, each validated by its own tool.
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
grep -qx "Exec=OrvexDVDRipper" "$share/applications/$id.desktop"
grep -qx "Icon=$id" "$share/applications/$id.desktop"
grep -qx "Categories=AudioVideo;Video;AudioVideoEditing;" "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml"
echo "install tree is valid"
