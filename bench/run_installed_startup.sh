#!/usr/bin/env bash
# Start-up of the installed program at display scale 2 against scale 1.
#
# Builds the program, installs it into a temporary prefix and starts the
# installed copy again and again until its contents screen is shown
# (KAZERUMI_QUIT_WHEN_SHOWN, see src/app/shown_report.h), with QT_SCALE_FACTOR
# 1 and then 2. Prints the median wall time of each from process start to
# exit, and their ratio.
# Usage: bench/run_installed_startup.sh [runs] [platform]   (defaults: 20, offscreen)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
export QT_QPA_PLATFORM=${2:-offscreen}
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target kazerumi >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install build --prefix "$scratch/usr" >/dev/null
mkdir -p "$scratch/home" "$scratch/run"
bin=$scratch/usr/bin/kazerumi
cd "$scratch/run"
export HOME=$scratch/home XDG_DATA_HOME=$scratch/home/.local/share KAZERUMI_QUIT_WHEN_SHOWN=1

median_us() {
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    QT_SCALE_FACTOR=$1 "$bin" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

QT_SCALE_FACTOR=1 "$bin" >/dev/null 2>&1 # warm the file cache once
one=$(median_us 1)
two=$(median_us 2)
awk -v one="$one" -v two="$two" -v runs="$runs" 'BEGIN {
  printf "installed, scale 1: %.1f ms (median of %d runs)\n", one / 1000, runs
  printf "installed, scale 2: %.1f ms (median of %d runs)\n", two / 1000, runs
  printf "ratio scale 2 / scale 1: %.2f\n", two / one
}'
