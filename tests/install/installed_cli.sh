#!/usr/bin/env bash
# The installed hueloom-cli runs from DESTDIR on its own: every library it
# needs is found outside the build tree, and its commands work on the example.
#   installed_cli.sh DESTDIR SOURCE_DIR BUILD_DIR
set -euo pipefail
destdir="$1" source="$2" build="$3"
cli="$destdir/usr/bin/hueloom-cli"
fail() { echo "$*" >&2; exit 1; }

missing=$(ldd "$cli" | grep 'not found' || true)
[ -z "$missing" ] || fail "hueloom-cli lacks libraries: $missing"
if readelf -d "$cli" | grep -E 'RPATH|RUNPATH' | grep -qF "$(cd "$build" && pwd -P)"; then
  fail "the installed hueloom-cli still looks for libraries in the build tree"
fi

tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
cp -r "$source/examples/aurora" "$tmp/"
cd "$tmp"
"$cli" dump aurora/aurora.gwy | grep -q '"SkinName": "Aurora"' || fail "dump did not print the skin"
"$cli" render aurora/aurora.gwy --view tasks --out tasks.png
[ "$(head -c 8 tasks.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "render wrote no PNG"
"$cli" pack aurora/aurora.gwy -o aurora.zip > entries
[ "$(wc -l < entries)" -eq 8 ] || fail "pack listed $(wc -l < entries) entries, expected 8: $(cat entries)"
status=0
"$cli" no-such-command 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "an unknown command exited $status, expected 2"
