# Sourced: expected_files LIST HAS_EDITOR prints the files the install
# should make, sorted.
expected_files() {
  local list="$1" has_editor="$2"
  grep -v -e '^#' -e '^$' "$list" | while read -r line; do
    case "$line" in
      "editor: "*) [ "$has_editor" = 1 ] && echo "${line#editor: }" ;;
      *) echo "$line" ;;
    esac
  done | LC_ALL=C sort
}
