#!/usr/bin/env bash
# Renders the README's pictures of the example skin: its five views on one
# sheet, and the sheet of what differs between it and its second version.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/build/src/app/hueloom-cli" render "$root/examples/aurora/aurora.gwy" \
  --all-views --date 2026-12-21 --out "$root/docs/aurora-views.png"
(cd "$root/examples" && "$root/build/src/app/hueloom-cli" diff aurora/aurora.gwy \
  aurora-dusk/aurora-dusk.gwy --sheet "$root/docs/aurora-dusk-diff.png" --date 2026-12-21 \
  --views agenda,email,launcher >/dev/null) || [ $? -eq 1 ]
