#!/usr/bin/env bash
# editorshots takes its pictures of the window on the example skin, each a PNG.
#   editorshots_takes_every_picture.sh EDITORSHOTS SKIN
set -euo pipefail
editorshots="$1" skin="$2"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export XDG_RUNTIME_DIR="$out" XDG_CONFIG_HOME="$out/config" HOME="$out" TMPDIR="$out"
"$editorshots" "$skin" "$out/shots" >/dev/null
fail=0
for name in bitmaps toolbars areas text maintext maintext-mail areas-toolbar1 check about \
  createzip zipprogress; do
  file="$out/shots/$name.png"
  if [ ! -s "$file" ] || [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    echo "no picture $name.png" >&2
    fail=1
  fi
done
exit "$fail"
