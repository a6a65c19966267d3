#!/usr/bin/env bash
# With the installed MIME package and desktop entry in a user's data folder, a
# skin is known by its extension in any case and by its header line alone,
# Hueloom is the program for it, and opening one runs "hueloom FILE".
#   mime_lookup.sh DESTDIR SOURCE_DIR
set -euo pipefail
share="$1/usr/share" source="$2"
id=example.hueloom.Hueloom
type=application/x-glanceway-skin
fail() { echo "$*" >&2; exit 1; }
for tool in update-mime-database update-desktop-database xdg-mime xdg-open mimetype; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps.sh"
done

tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
data="$tmp/data"
mkdir -p "$data/mime/packages" "$data/applications" "$tmp/bin" "$tmp/files"
cp "$share/mime/packages/$id.xml" "$data/mime/packages/"
cp "$share/applications/$id.desktop" "$data/applications/"
update-mime-database "$data/mime"
update-desktop-database "$data/applications"

# xdg-utils' own lookup, as on a desktop it does not know.
run() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    -u MATE_DESKTOP_SESSION_ID -u WAYLAND_DISPLAY \
    XDG_DATA_HOME="$data" XDG_DATA_DIRS=/usr/share XDG_CONFIG_HOME="$tmp/config" \
    PATH="$tmp/bin:$PATH" "$@"
}

skin="$source/examples/aurora/aurora.gwy"
cp "$skin" "$tmp/files/aurora.gwy"
cp "$skin" "$tmp/files/aurora-without-extension"
printf 'Notes\nnot a skin\n' > "$tmp/files/notes"
# Not yet a skin inside: only the name tells.
printf 'half written\n' > "$tmp/files/draft.gwy"
printf 'half written\n' > "$tmp/files/DRAFT.GWY"

# file, expected type
cases=(
  "aurora.gwy $type"
  "aurora-without-extension $type"
  "draft.gwy $type"
  "DRAFT.GWY $type"
  "notes text/plain"
)
status=0
for c in "${cases[@]}"; do
  set -- $c
  got=$(run xdg-mime query filetype "$tmp/files/$1")
  if [ "$got" != "$2" ]; then
    echo "$1: $got, expected $2" >&2
    status=1
  fi
done

got=$(run xdg-mime query default "$type")
[ "$got" = "$id.desktop" ] || { echo "default for $type: '$got', expected $id.desktop" >&2; status=1; }

# Opening a skin runs the desktop entry's command with the file: a stand-in
# hueloom records what it was given.
cat > "$tmp/bin/hueloom" <<STUB
#!/bin/sh
printf '%s\n' "\$@" > "$tmp/opened"
STUB
chmod +x "$tmp/bin/hueloom"
run env DISPLAY=:99 xdg-open "$tmp/files/aurora-without-extension"
for _ in $(seq 50); do [ -s "$tmp/opened" ] && break; sleep 0.1; done
opened=$(cat "$tmp/opened" 2>/dev/null || true)
[ "$opened" = "$tmp/files/aurora-without-extension" ] ||
  { echo "xdg-open ran hueloom with '$opened'" >&2; status=1; }

# The installed editor itself: it opens the skin (and so puts it on its list
# of recent files) and ends at its first painted frame.
installed="$(cd "$share/../bin" && pwd)/hueloom"
if [ -x "$installed" ]; then
  rm "$tmp/bin/hueloom"
  ln -s "$installed" "$tmp/bin/hueloom"
  run env DISPLAY=:99 QT_QPA_PLATFORM=offscreen HUELOOM_QUIT_AFTER_FIRST_PAINT=1 \
    xdg-open "$tmp/files/aurora.gwy"
  ini="$tmp/config/Hueloom/Hueloom.ini"
  for _ in $(seq 100); do grep -qs "MRU1=.*aurora.gwy" "$ini" && break; sleep 0.1; done
  grep -qs "MRU1=$tmp/files/aurora.gwy" "$ini" ||
    { echo "the installed hueloom did not open the skin" >&2; status=1; }
fi
exit $status
