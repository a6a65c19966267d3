#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test through CTest.
#   scripts/test.sh              plain build in build/
#   scripts/test.sh --sanitize   the same under AddressSanitizer + UndefinedBehaviorSanitizer in build-asan/
#                                (without the benchmarks and the art tools, which the plain build
#                                builds and runs once each)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

dir="$root/build"
opts=(-DHUELOOM_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build-asan"
  opts+=(-DHUELOOM_SANITIZE=ON -DHUELOOM_BENCH=OFF -DHUELOOM_TOOLS=OFF)
  # The leak checker of Debian 12's runtime may take a thread's dynamic TLS
  # for an older glibc's, by where it happens to lie, and crash at exit after
  # a test has passed; without tracking that TLS it checks everything else.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
fi
"$root/scripts/build.sh" "$dir" "${opts[@]}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 600
