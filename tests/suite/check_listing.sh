#!/usr/bin/env bash
# What CTest lists: every test has a time limit, so that none can hang the
# run, and a name that is the same in every build (a parameter printed as its
# bytes or as a pointer changes from build to build).
#   check_listing.sh CTEST BUILD_DIR
set -euo pipefail
ctest="$1" build="$2"
fail=0

listing=$("$ctest" --test-dir "$build" --show-only=json-v1)
# The tests are the objects of the "tests" array, four blanks in; their own
# keys are six blanks in, their properties' deeper.  Each test comes out as
# "timed NAME" or "untimed NAME".
seen=$(awk '
  /^  "tests" : *$/ { inTests = 1; next }
  !inTests { next }
  /^      "name" : "/ { name = $0; sub(/^      "name" : "/, "", name); sub(/",?$/, "", name); timed = 0 }
  /^ +"name" : "TIMEOUT",?$/ { timed = 1 }
  /^    },?$/ { if (name != "") print (timed ? "timed " : "untimed ") name; name = "" }
  /^  \],?$/ { inTests = 0 }
' <<<"$listing")
untimed=$(sed -n 's/^untimed //p' <<<"$seen")
if [ -n "$untimed" ]; then
  echo "tests without a TIMEOUT:" >&2
  echo "$untimed" >&2
  fail=1
fi

names=$("$ctest" --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p')
count=$(wc -l <<<"$names")
[ "$count" -gt 1 ] || { echo "CTest lists no tests in $build" >&2; exit 1; }
# A listing read wrongly would find no test without a limit.
if [ "$(wc -l <<<"$seen")" -ne "$count" ]; then
  echo "read $(wc -l <<<"$seen") tests from CTest's JSON listing, but it lists $count" >&2
  fail=1
fi
unstable=$(grep -E -- '-byte object|0x[0-9a-fA-F]{6,}' <<<"$names" || true)
if [ -n "$unstable" ]; then
  echo "test names that change from build to build (give the parameter a PrintTo):" >&2
  echo "$unstable" >&2
  fail=1
fi
twice=$(sort <<<"$names" | uniq -d)
if [ -n "$twice" ]; then
  echo "test names listed twice:" >&2
  echo "$twice" >&2
  fail=1
fi
[ "$fail" -eq 0 ] && echo "check_listing: $count tests, each with a time limit and a stable name"
exit "$fail"
