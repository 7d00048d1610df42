#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the debug build (warnings on),
# then the address and undefined-behaviour sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
for preset in debug asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  # Under a virtual display, so that the window test can open the real game window.
  xvfb-run -a ctest --preset "$preset" -j "$jobs"
done
echo "== battle pictures: $(pwd)/artifacts/battle.png (software, headless)," \
  "$(pwd)/artifacts/battle-window-gpu.png and $(pwd)/artifacts/battle-window-software.png (the window's two paths)"
