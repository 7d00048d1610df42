#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the debug build (warnings on) with the
# five heroes' seeded whole runs, the address and undefined-behaviour sanitizer build, the
# thread-sanitizer build of the tests that run threads (clang), and a bounded run of every fuzz
# target (clang with libFuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
fuzz_seconds=${SATCHEL_FUZZ_SECONDS:-45}
for preset in debug asan tsan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  # Under a virtual display, so that the window test can open the real game window.
  xvfb-run -a ctest --preset "$preset" -j "$jobs"
  if [ "$preset" = debug ]; then
    echo "== the five heroes' whole runs"
    xvfb-run -a ctest --preset whole-runs -j "$jobs"
  fi
done

echo "== fuzz build"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
fuzz=build/fuzz/fuzz
seeds=build/fuzz/seeds
rm -rf "$seeds" build/fuzz/corpus
mkdir -p "$seeds/language_table" "$seeds/http_request" build/fuzz/corpus/{save_store,language_table,http_request}
"$fuzz/save_store_seeds" "$seeds/save_store"
find content/Language -name "*.csv" -exec cp {} "$seeds/language_table/" \;
printf '\x07POST /ssss/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\nAlice' >"$seeds/http_request/post"
printf '\x01GET /ssss/?x=1 HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n' >"$seeds/http_request/chunked"
for target in save_store language_table http_request; do
  echo "== fuzz $target (${fuzz_seconds} s)"
  "$fuzz/${target}_fuzzer" -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ "build/fuzz/corpus/$target" "$seeds/$target"
done
echo "== pictures kept by the tests (the window's two paths as -gpu and -software pairs):"
ls -1 "$(pwd)"/artifacts/*.png || true
