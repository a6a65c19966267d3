#!/usr/bin/env bash
# Configures and builds one build tree.  Usage: build.sh BUILD_DIR [cmake options...]
# TARGETS="a b" builds only those targets (and what they need); JOBS=N runs N
# compilers at a time (all cores by default).  ccache, when installed, keeps
# what was compiled for the next build (CCACHE_DISABLE=1 builds without it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_C_COMPILER_LAUNCHER=)
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # Files built with a precompiled header are cached only with these.
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
fi
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "${JOBS:-$(nproc)}" ${TARGETS:+--target $TARGETS}
