#!/usr/bin/env bash
# The desktop entry, the metainfo, the MIME package, the icon and the manual
# pages pass their validators, and they name one another consistently.
#   validate_desktop_files.sh DESTDIR
set -euo pipefail
share="$1/usr/share"
id=example.hueloom.Hueloom
type=application/x-glanceway-skin
fail() { echo "$*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli xmllint update-mime-database groff; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps.sh"
done

desktop="$share/applications/$id.desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate warns: $out"
out=$(appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" 2>&1) ||
  fail "appstreamcli: $out"
xmllint --noout "$share/mime/packages/$id.xml" "$share/metainfo/$id.metainfo.xml" \
  "$share/icons/hicolor/scalable/apps/$id.svg"

# update-mime-database reads the package and tells what it cannot take.
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/mime/packages"
cp "$share/mime/packages/$id.xml" "$tmp/mime/packages/"
out=$(XDG_DATA_HOME="$tmp" update-mime-database "$tmp/mime" 2>&1) || fail "update-mime-database: $out"
[ -z "$out" ] || fail "update-mime-database warns: $out"
grep -q ":$type:\*\.gwy$" "$tmp/mime/globs2" ||
  fail "the MIME package declares no *.gwy glob for $type"
# skin.GWY is a skin too.
! grep -q ":$type:.*:cs" "$tmp/mime/globs2" || fail "the *.gwy glob minds letter case"

# One id and one type throughout.
grep -qx "Exec=hueloom %f" "$desktop" || fail "the desktop entry does not run hueloom %f"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -qx "MimeType=$type;" "$desktop" || fail "the desktop entry does not open $type"
grep -q "<mime-type type=\"$type\">" "$share/mime/packages/$id.xml" || fail "no $type in the MIME package"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"
grep -q "<mediatype>$type</mediatype>" "$share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not provide $type"
grep -q "<screenshot" "$share/metainfo/$id.metainfo.xml" || fail "the metainfo has no screenshot"

for page in "$share"/man/man1/*.1.gz; do
  out=$(gzip -dc "$page" | groff -t -man -ww -z -Tutf8 2>&1) || fail "groff $page: $out"
  [ -z "$out" ] || fail "$(basename "$page"): $out"
done
