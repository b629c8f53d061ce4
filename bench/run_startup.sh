#!/usr/bin/env bash
# Start-up, side by side: the program to its contents screen shown and
# painted, and a bare Qt window with one Japanese label built the same way.
# Runs the two in turn (interleaved) and prints the medians of the time from
# exec to first paint and of the resident memory then, and their ratios.
# Usage: bench/run_startup.sh [runs] [platform]
#   runs defaults to 21; platform defaults to xcb under Xvfb when xvfb-run
#   is installed, else offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
platform=${2:-}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2 --target bench_startup kazerumi_sound kazerumi_data >/dev/null
bin=$PWD/build/bench/bench_startup

measure() {
  local scratch
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' RETURN
  "$bin" --bare --since "$(date +%s%N)" >/dev/null 2>&1 || true # warm the file cache
  "$bin" --since "$(date +%s%N)" >/dev/null 2>&1 || true
  for _ in $(seq "$runs"); do
    echo "bare $("$bin" --bare --since "$(date +%s%N)" 2>/dev/null)"
    echo "program $("$bin" --since "$(date +%s%N)" 2>/dev/null)"
  done >"$scratch/runs"
  awk -v runs="$runs" -v where="$QT_QPA_PLATFORM" '
    function median(a, n,   i, j, t) {
      for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    $1 == "bare" { bt[++nb] = $2; bm[nb] = $3 }
    $1 == "program" { pt[++np] = $2; pm[np] = $3 }
    END {
      tb = median(bt, nb); tp = median(pt, np); mb = median(bm, nb); mp = median(pm, np)
      printf "platform %s, medians of %d interleaved runs each\n", where, runs
      printf "start-up to first paint: program %.1f ms, bare window %.1f ms, ratio %.2f\n", tp, tb, tp / tb
      printf "resident memory then:    program %.1f MiB, bare window %.1f MiB, ratio %.2f\n", mp / 1024, mb / 1024, mp / mb
    }' "$scratch/runs"
}

if [[ -n "${KAZERUMI_UNDER_XVFB:-}" ]]; then
  measure
elif [[ -z "$platform" && -x "$(command -v xvfb-run)" ]]; then
  # The same script again, inside one X server for all the runs.
  KAZERUMI_UNDER_XVFB=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$runs" xcb
else
  export QT_QPA_PLATFORM=${platform:-offscreen}
  measure
fi
