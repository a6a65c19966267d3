#!/usr/bin/env bash
# Renders the README's picture of the example skin: its five views on one sheet.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/build/src/app/hueloom-cli" render "$root/examples/aurora/aurora.gwy" \
  --all-views --date 2026-12-21 --out "$root/docs/aurora-views.png"
