#!/usr/bin/env bash
# Checks that C++ files keep the repository's .clang-format.
#   scripts/check-format.sh          the files changed on this branch
#   scripts/check-format.sh --all    every C++ file
# "Changed" is what differs from the merge base with main, plus what is not
# committed yet.  On main itself (CI's checkout) that is the last commit's
# files; without git or without history, every file.  Fixtures under
# tests/fixtures are test data and are never checked.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
"$root/scripts/install-deps.sh"

cxx='\.(cpp|cc|cxx|h|hpp)$'
skip='^tests/fixtures/'

all_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files
  else
    find src tests bench fuzz tools -type f
  fi
}

changed_files() {
  local base="" ref
  for ref in main origin/main; do
    if git rev-parse --verify -q "$ref^{commit}" >/dev/null; then
      base="$(git merge-base HEAD "$ref")"
      break
    fi
  done
  # On main, or main's history lacking: the last commit (a merge's first parent).
  if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
    base="$(git rev-parse -q --verify 'HEAD^1' || true)"
  fi
  if [ -z "$base" ]; then
    echo "check-format: no history to compare with, so every file counts as changed" >&2
    all_files
    return
  fi
  git diff --name-only --diff-filter=d "$base" -- # committed since base, and uncommitted
  git ls-files --others --exclude-standard         # new files not yet added
}

if [ "${1:-}" = "--all" ] || ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  what="every C++ file"
  list="$(all_files)"
else
  what="the C++ files changed against main"
  list="$(changed_files)"
fi

files=()
while IFS= read -r f; do
  [ -f "$f" ] && files+=("$f")
done < <(printf '%s\n' "$list" | grep -E "$cxx" | grep -Ev "$skip" | sort -u)

if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no C++ files to check ($what)"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check-format: not formatted as .clang-format says; run clang-format -i on the files above" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files keep .clang-format ($what)"
