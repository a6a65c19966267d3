#!/usr/bin/env bash
# Installs what is needed, builds, and opens the Hueloom editor on the bundled
# example skin.  Without a display it says so and renders the example's five
# views to PNG files with hueloom-cli instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
skin="$root/examples/aurora/aurora.gwy"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build/src/app/hueloom" "$skin"
fi
out="$root/build/aurora-views"
mkdir -p "$out"
echo "No display to open the editor on; rendering the example skin's five views to $out instead:"
for view in agenda email tasks launcher myglance; do
  "$root/build/src/app/hueloom-cli" render "$skin" --view "$view" --borders --scale 2 --out "$out/aurora-$view.png"
  echo "  $out/aurora-$view.png"
done
