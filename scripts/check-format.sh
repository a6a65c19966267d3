#!/usr/bin/env bash
# Checks that changed C++ lines keep the repository's .clang-format.
#   scripts/check-format.sh          the lines changed on this branch
#   scripts/check-format.sh --all    every line of every C++ file
# "Changed" is what differs from the merge base with main, committed or not,
# and the whole of files not yet added.  On main itself (CI's checkout) it is
# what the last commit changed (a merge: what it brought in).  Without git, or
# without a commit to compare with, every file is checked whole.  Fixtures
# under tests/fixtures are test data and are never checked.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
"$root/scripts/install-deps.sh"

cxx='\.(cpp|cc|cxx|h|hpp)$'
skip='^tests/fixtures/'

cxx_files() {
  grep -E "$cxx" | grep -Ev "$skip" | sort -u
}

# The commit to compare with, or nothing when there is none.
base_commit() {
  local ref
  for ref in main origin/main; do
    if git rev-parse --verify -q "$ref^{commit}" >/dev/null; then
      local base
      base="$(git merge-base HEAD "$ref")"
      if [ "$base" != "$(git rev-parse HEAD)" ]; then
        echo "$base"
        return
      fi
      break
    fi
  done
  git rev-parse -q --verify 'HEAD^1' || true
}

# clang-format's --lines options for the lines of `file` changed since `base`.
changed_lines() {
  git diff -U0 --no-color "$1" -- "$2" |
    sed -n 's/^@@ -[0-9,]* +\([0-9]*\)\(,\([0-9]*\)\)\{0,1\} @@.*/\1 \3/p' |
    while read -r start count; do
      count="${count:-1}"
      [ "$count" -eq 0 ] && continue
      echo "--lines=$start:$((start + count - 1))"
    done
}

failed=0
checked=0
check() { # check FILE [--lines=...]...
  checked=$((checked + 1))
  clang-format --dry-run --Werror "$@" || failed=1
}

base=""
if [ "${1:-}" != "--all" ] && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  base="$(base_commit)"
  [ -n "$base" ] || echo "check-format: no commit to compare with, so every file is checked" >&2
fi

if [ -n "$base" ]; then
  what="the lines changed since $(git rev-parse --short "$base")"
  while IFS= read -r f; do
    [ -f "$f" ] || continue
    mapfile -t lines < <(changed_lines "$base" "$f")
    if [ ${#lines[@]} -gt 0 ]; then
      check "${lines[@]}" "$f"
    fi
  done < <(git diff --name-only --diff-filter=d "$base" -- | cxx_files)
  while IFS= read -r f; do
    check "$f"
  done < <(git ls-files --others --exclude-standard | cxx_files)
else
  what="every C++ file"
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    list="$(git ls-files | cxx_files)"
  else
    list="$(find src tests bench fuzz tools -type f | cxx_files)"
  fi
  while IFS= read -r f; do
    if [ -f "$f" ]; then
      check "$f"
    fi
  done <<<"$list"
fi

if [ "$failed" -ne 0 ]; then
  echo "check-format: not formatted as .clang-format says ($what); see above" >&2
  exit 1
fi
echo "check-format: $checked files keep .clang-format ($what)"
