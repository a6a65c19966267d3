#!/usr/bin/env bash
# hueloom-artgen draws into a fresh tree exactly the pictures committed in the
# source tree: the built-in art, the example skin's pictures and the icons.
#   artgen_draws_the_committed_art.sh ARTGEN SOURCE_ROOT
set -euo pipefail
artgen="$1" source_root="$2"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export XDG_RUNTIME_DIR="$out" HOME="$out"
"$artgen" "$out/tree"
cd "$out/tree"
count=0 fail=0
while IFS= read -r file; do
  count=$((count + 1))
  cmp -s "$file" "$source_root/$file" || { echo "differs from the committed one: $file" >&2; fail=1; }
done < <(find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$count" -gt 0 ] || { echo "hueloom-artgen drew nothing" >&2; exit 1; }
[ "$fail" -eq 0 ] && echo "hueloom-artgen drew the $count committed pictures"
exit "$fail"
