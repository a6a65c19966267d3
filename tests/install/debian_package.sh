#!/usr/bin/env bash
# The README's lines that make and install the Debian package, run as written
# from a folder whose build/ is this build tree; then the package itself:
# exactly the installed files, its dependencies computed from the programs,
# its programs stripped, no error from lintian, and the editor's empty window
# on the unpacked tree offering the installed example.  Nothing is installed
# on this machine: sudo and apt-get are stand-ins on PATH, and apt-get
# simulates the install, which still resolves the package's dependencies.
#   debian_package.sh SOURCE_DIR BUILD_DIR OUT_DIR VERSION LIST HAS_EDITOR WINDOW_TEST
set -euo pipefail
source="$1" build="$2" out="$3" version="$4" list="$5" has_editor="$6" window_test="$7"
. "$(dirname "$0")/expected_tree.sh"
fail() { echo "$*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out/bin"
# The README's folder, its build/ this build tree.  It lies outside the
# tree: a link to the tree from inside it would be a loop to whatever walks it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$(cd "$build" && pwd)" "$work/build"

# The lines of the README's block after "As a Debian package".
lines=$(awk '/^As a Debian package/ {block = 1; next}
             block && /^    / {print substr($0, 5); seen = 1; next}
             seen {exit}' "$source/README.md")
[ "$(wc -l <<<"$lines")" -eq 2 ] || fail "the README's package block is not two lines: $lines"

cat >"$out/bin/sudo" <<'SH'
#!/usr/bin/env bash
exec "$@"
SH
cat >"$out/bin/apt-get" <<SH
#!/usr/bin/env bash
# Every package named is recorded, and the install simulated.
for arg in "\$@"; do
  case "\$arg" in *.deb) echo "\$arg" >>"$out/named" ;; esac
done
exec /usr/bin/apt-get --simulate "\$@" >"$out/apt.log" 2>&1
SH
chmod +x "$out/bin/sudo" "$out/bin/apt-get"
(cd "$work" && PATH="$out/bin:$PATH" bash -euo pipefail -c "$lines") >"$out/readme.log" 2>&1 ||
  { cat "$out/readme.log" "$out/apt.log" 2>/dev/null >&2; fail "the README's package lines failed"; }
[ "$(wc -l <"$out/named")" -eq 1 ] || fail "apt-get was given other than one package: $(cat "$out/named")"
deb="$work/$(cat "$out/named")"
[ "$(basename "$deb")" = "hueloom_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "the README's lines installed $(basename "$deb")"
grep -q '^Inst hueloom ' "$out/apt.log" || { cat "$out/apt.log" >&2; fail "apt-get would not install it"; }

[ "$(dpkg-deb -f "$deb" Package)" = hueloom ] || fail "the package is not called hueloom"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
needed=(libc6 libqt6core6 libqt6gui6 libzip4)
[ "$has_editor" = 1 ] && needed+=(libqt6widgets6)
for lib in "${needed[@]}"; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
grep -qE '(^|, )bash-completion(,|$)' <<<"$(dpkg-deb -f "$deb" Recommends)" ||
  fail "Recommends lacks bash-completion: $(dpkg-deb -f "$deb" Recommends)"

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./||' | LC_ALL=C sort)
diff -u <(expected_files "$list" "$has_editor") <(echo "$files") ||
  fail "the package's files differ from $list (- expected, + packaged)"

# Warnings are advice; an error is a package Debian would refuse.
lintian --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 || true
! grep -E '^E: ' "$out/lintian.log" || fail "lintian finds errors in the package"

# The programs in the package are stripped of their debugging sections.
dpkg-deb -x "$deb" "$out/root"
for program in "$out"/root/usr/bin/*; do
  ! readelf -S "$program" | grep -q '\.debug_info' || fail "$(basename "$program") is not stripped"
done
if [ "$has_editor" = 1 ]; then
  HUELOOM_INSTALLED_PREFIX="$out/root/usr" QT_QPA_PLATFORM=offscreen "$window_test" \
    --gtest_filter='InstalledFiles.EmptyWindow*' >"$out/window.log" 2>&1 ||
    { cat "$out/window.log" >&2; fail "the installed window does not offer the example"; }
fi
