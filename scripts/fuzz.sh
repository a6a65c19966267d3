#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one of them.
#   scripts/fuzz.sh skin_reader_fuzzer 600     run the reader's fuzzer for 10 minutes
#   scripts/fuzz.sh skin_update_fuzzer 600
#   scripts/fuzz.sh picture_completeness_fuzzer 600
# Findings land in fuzz-out/<target>/; keep every crashing input as a test fixture.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:?name a fuzz target}"
seconds="${2:-600}"
"$root/scripts/install-deps.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHUELOOM_FUZZ=ON -DHUELOOM_TESTS=OFF -DHUELOOM_BENCH=OFF -DHUELOOM_LAYERS=document \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$root/build-fuzz" --target "$target"
corpus="$root/fuzz-out/$target"
mkdir -p "$corpus"
# Seeds: skins, or pictures for the picture fuzzer.
seeds=document
[ "$target" = picture_completeness_fuzzer ] && seeds=pictures
cp -n "$root"/fuzz/corpus/$seeds/* "$corpus"/ 2>/dev/null || true
cd "$root/fuzz-out"
ASAN_OPTIONS=detect_leaks=0 "$root/build-fuzz/fuzz/document/$target" \
  -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 "$corpus"
