#!/usr/bin/env bash
# The installed tree holds exactly the expected files, programs executable
# and data readable by all.   check_install_tree.sh DESTDIR LIST HAS_EDITOR
set -euo pipefail
destdir="$1" list="$2" has_editor="$3"
. "$(dirname "$0")/expected_tree.sh"

actual=$(cd "$destdir" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
if ! diff -u <(expected_files "$list" "$has_editor") <(echo "$actual"); then
  echo "the installed files differ from $list (- expected, + installed)" >&2
  exit 1
fi
bad=$(cd "$destdir" && find usr/bin -type f ! -perm 755; find usr/share -type f ! -perm 644)
if [ -n "$bad" ]; then
  echo "wrong permissions:" >&2
  (cd "$destdir" && ls -l $bad) >&2
  exit 1
fi
