#!/usr/bin/env bash
# Renders the pictures of the README and the user guide from the example skin:
# its five views on one sheet, each view with its borders, the sheet of what
# differs between it and its second version, and the window on the Bitmaps tab
# (on a copy of the example in /tmp/Skins/aurora, the folder its status line
# names).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$root/build/src/app/hueloom-cli"
skin="$root/examples/aurora/aurora.gwy"
images="$root/resources/help/images"
"$cli" render "$skin" --all-views --date 2026-12-21 --out "$root/docs/aurora-views.png"
for view in agenda email tasks launcher myglance; do
  "$cli" render "$skin" --view "$view" --borders --date 2026-12-21 --out "$images/$view-borders.png"
done
(cd "$root/examples" && "$cli" diff aurora/aurora.gwy aurora-dusk/aurora-dusk.gwy \
  --sheet "$root/docs/aurora-dusk-diff.png" --date 2026-12-21 \
  --views agenda,email,launcher >/dev/null) || [ $? -eq 1 ]
copy=/tmp/Skins/aurora
if [ -e "$copy" ]; then
  echo "regenerate-pictures: $copy is there already; move it away first" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work" "$copy"; rmdir /tmp/Skins 2>/dev/null || true' EXIT
mkdir -p "$copy" "$work/home"
cp "$root/examples/aurora/"* "$copy/"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
  "$root/build/src/app/editorshots/editorshots" "$copy/aurora.gwy" "$work/shots" >/dev/null 2>&1
cp "$work/shots/bitmaps.png" "$images/window.png"
