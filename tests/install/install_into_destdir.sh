#!/usr/bin/env bash
# Installs the build tree into DESTDIR with the prefix /usr, as the Debian
# package lays it out.   install_into_destdir.sh BUILD_DIR DESTDIR
set -euo pipefail
build="$1" destdir="$2"
rm -rf "$destdir"
DESTDIR="$destdir" cmake --install "$build" --prefix /usr >/dev/null
