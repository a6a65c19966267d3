#!/usr/bin/env bash
# Installs what is needed, builds, and opens the Hueloom editor on the bundled
# example skin.  Without a display it says so and renders the example's five
# views to PNG files with hueloom-cli instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# Only the two programs and what they load: the module of the picture
# commands, and the guide and example copied beside them.  The options are
# those of scripts/test.sh, so that it builds on what is built here.
TARGETS="hueloom hueloom-cli hueloom-cli-paint hueloom_program_files" \
  "$root/scripts/build.sh" "$root/build" -DHUELOOM_WERROR=ON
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
