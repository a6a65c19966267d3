#!/usr/bin/env bash
# Configures and builds one build tree.  Usage: build.sh BUILD_DIR [cmake options...]
# TARGETS="a b" builds only those targets (and what they need); JOBS=N runs N
# compilers at a time (all cores by default).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$dir" --parallel "${JOBS:-$(nproc)}" ${TARGETS:+--target $TARGETS}
