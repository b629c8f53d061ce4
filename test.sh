#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through
# CTest on the offscreen platform. Exits non-zero when anything fails.
#
#   ./test.sh              Release build in build/
#   ./test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build
#                          in build-sanitize/, the same tests (the random
#                          child included)
set -euo pipefail
cd "$(dirname "$0")"
tools/install_packages.sh
# ccache reuses compiles across clones of the tree when paths are relative to it
# (and, for builds with debug information, when the build folder is not hashed).
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1

build=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  build=build-sanitize
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo
         "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
         "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
         "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined"
         "-DCMAKE_MODULE_LINKER_FLAGS=-fsanitize=address,undefined")
  # Qt's own allocations that live until exit are not ours to report.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
  flags=(-DCMAKE_BUILD_TYPE=Release)
fi

cmake -S . -B "$build" "${flags[@]}"
cmake --build "$build" -j"$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
