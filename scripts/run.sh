#!/usr/bin/env bash
# Installs what is needed, builds, and starts Hueloom on the bundled example skin.
# Until the editor window exists this prints the example skin as hueloom-cli sees it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
skin="$root/examples/aurora/aurora.gwy"
if [ -x "$root/build/src/app/hueloom" ]; then
  exec "$root/build/src/app/hueloom" "$skin"
fi
exec "$root/build/src/app/hueloom-cli" dump "$skin"
