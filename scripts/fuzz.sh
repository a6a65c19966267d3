#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one of them.
#   scripts/fuzz.sh skin_reader_fuzzer 600     run the reader's fuzzer for 10 minutes
#   scripts/fuzz.sh skin_update_fuzzer 600
#   scripts/fuzz.sh picture_completeness_fuzzer 600
#   scripts/fuzz.sh check_fuzzer 0 -runs=1000000   the checker's, for a million inputs
# Anything after the seconds goes to the fuzzer as it stands.  Findings land in
# fuzz-out/<target>/; keep every crashing input as a test fixture.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:?name a fuzz target}"
seconds="${2:-600}"
shift $(($# < 2 ? $# : 2))
# A target lives in the folder of the layer it tries: fuzz/LAYER/TARGET.cpp.
source_file=$(find "$root/fuzz" -mindepth 2 -maxdepth 2 -name "$target.cpp" | head -n 1)
[ -n "$source_file" ] || { echo "fuzz.sh: no fuzz target $target under fuzz/" >&2; exit 2; }
layer=$(basename "$(dirname "$source_file")")

"$root/scripts/install-deps.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHUELOOM_FUZZ=ON -DHUELOOM_TESTS=OFF -DHUELOOM_BENCH=OFF -DHUELOOM_TOOLS=OFF -DHUELOOM_PCH=OFF \
  "-DHUELOOM_LAYERS=document;preview;check" \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$root/build-fuzz" --parallel "${JOBS:-$(nproc)}" --target "$target"

# The seeds: the layer's corpus, and for the checker every skin its tests check.
corpus="$root/fuzz-out/$target"
mkdir -p "$corpus"
seeds=document
[ "$target" = picture_completeness_fuzzer ] && seeds=pictures
cp -n "$root"/fuzz/corpus/$seeds/* "$corpus"/ 2>/dev/null || true
if [ "$layer" = check ]; then
  for skin in "$root"/tests/fixtures/check/*/*.gwy; do
    case_name=$(basename "$(dirname "$skin")")
    cp -n "$skin" "$corpus/$case_name-$(basename "$skin")"
  done
fi
cd "$root/fuzz-out"
ASAN_OPTIONS=detect_leaks=0 "$root/build-fuzz/fuzz/$layer/$target" \
  -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 "$@" "$corpus"
