#!/usr/bin/env bash
# cpack makes hueloom_VERSION_ARCH.deb, without root, holding exactly the
# installed files, with its dependencies computed from the programs.
#   debian_package.sh BUILD_DIR OUT_DIR VERSION LIST HAS_EDITOR
set -euo pipefail
build="$1" out="$2" version="$3" list="$4" has_editor="$5"
. "$(dirname "$0")/expected_tree.sh"
fail() { echo "$*" >&2; exit 1; }

rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$out" >"$out.log" 2>&1) || { cat "$out.log" >&2; fail "cpack failed"; }
deb="$out/hueloom_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb; made: $(ls "$out")"

[ "$(dpkg-deb -f "$deb" Package)" = hueloom ] || fail "the package is not called hueloom"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
needed=(libc6 libqt6core6 libqt6gui6 libzip4)
[ "$has_editor" = 1 ] && needed+=(libqt6widgets6)
for lib in "${needed[@]}"; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./||' | LC_ALL=C sort)
diff -u <(expected_files "$list" "$has_editor") <(echo "$files") ||
  fail "the package's files differ from $list (- expected, + packaged)"

# The programs in the package are stripped of their debugging sections.
dpkg-deb -x "$deb" "$out/root"
for program in "$out"/root/usr/bin/*; do
  ! readelf -S "$program" | grep -q '\.debug_info' || fail "$(basename "$program") is not stripped"
done
