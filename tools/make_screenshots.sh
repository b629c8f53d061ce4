#!/usr/bin/env bash
# Remakes the screenshots in docs/screenshots from the real widgets, drawn
# off screen: run it after changing a screen.
#   tools/make_screenshots.sh          the README's pictures, at 100 %
#   tools/make_screenshots.sh 1.5      every screen as on a display scaled to
#                                      150 %, into build/screenshots/scale-1.5
# A second argument names another output folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scale="${1:-1}"
if [[ "$scale" == 1 ]]; then
  out="${2:-$PWD/docs/screenshots}"
else
  out="${2:-$PWD/build/screenshots/scale-$scale}"
fi
tools/install_packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target make_screenshots
mkdir -p "$out"
out="$(cd "$out" && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The drills record into kyozai/ of the current folder: keep that out of the tree.
(cd "$scratch" && QT_QPA_PLATFORM=offscreen "$OLDPWD/build/tools/make_screenshots" --scale "$scale" "$out")
