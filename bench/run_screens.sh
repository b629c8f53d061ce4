#!/usr/bin/env bash
# Every screen's first and later openings and every click on it, in a scratch
# folder (the drills write their records there). Usage:
#   bench/run_screens.sh [clicks per screen] [platform]   (3000, offscreen)
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2 --target bench_screens >/dev/null
bin=$PWD/build/bench/bench_screens
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
QT_QPA_PLATFORM=${2:-offscreen} "$bin" "${1:-3000}" 2>/dev/null
