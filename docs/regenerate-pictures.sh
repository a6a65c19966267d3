#!/usr/bin/env bash
# Renders the README's pictures of the example skin.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
for view in agenda email tasks launcher; do
  "$root/build/src/app/hueloom-cli" render "$root/examples/aurora/aurora.gwy" \
    --view "$view" --date 2026-12-21 --out "$root/docs/aurora-$view.png"
done
