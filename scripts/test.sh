#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the debug build (warnings on) with the
# five heroes' seeded whole runs, the address and undefined-behaviour sanitizer build, the
# thread-sanitizer build of the tests that run threads (clang), and a bounded run of every fuzz
# target (clang with libFuzzer). With SATCHEL_DROP_BUILDS=1 (as CI sets it) each build folder
# goes once its tests have run, so that the four builds never fill a small disk together.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
fuzz_seconds=${SATCHEL_FUZZ_SECONDS:-30}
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
  if [ "${SATCHEL_DROP_BUILDS:-0}" = 1 ]; then rm -rf "build/$preset"; fi
done

echo "== fuzz build"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
fuzz=build/fuzz/fuzz
seeds=build/fuzz/seeds
dicts=build/fuzz/dictionaries
rm -rf "$seeds" "$dicts" build/fuzz/corpus
mkdir -p "$seeds" "$dicts"
# Seeds: the real files of each reader's kind. `seed TARGET FOLDER FIND-ARGS...`
seed() {
  mkdir -p "$seeds/$1"
  find "$2" -type f "${@:3}" -exec cp {} "$seeds/$1/" \;
}
"$fuzz/save_store_seeds" "$seeds/save_store"
[ -x "$fuzz/save_file_seeds" ] && "$fuzz/save_file_seeds" "$seeds"
seed language_table content/Language -name "*.csv"
mkdir -p "$seeds/http_request"
printf '\x07POST /ssss/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\nAlice' >"$seeds/http_request/post"
printf '\x01GET /ssss/?x=1 HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n' >"$seeds/http_request/chunked"
# The mod target's first byte chooses its reader: even an item file, odd a pack's modpack.json.
mkdir -p "$seeds/mod_item"
find tests/mods/fixture_packs -name "*.json" -print0 | while IFS= read -r -d '' file; do
  case "$file" in
    */modpack.json) kind='\x01' ;;
    *) kind='\x00' ;;
  esac
  { printf "$kind"; cat "$file"; } >"$seeds/mod_item/$(echo "$file" | tr / _)"
done
seed item content/items -name "*.json"
seed enemy content/enemies -name "*.json"
seed level content/levels -name "*.json"
seed run_type content/runtypes -name "*.json"
seed mission content/missions -name "*.json"
seed card_template content/cards -name "*.json"
seed room content/rooms -name "*.json"
seed part_template content/templates -name "*.json"
seed town_template content/town/templates -name "*.json"
seed pixel_art content/sprites -name "*.pix"
# Dictionaries: a JSON reader's gets JSON's tokens and every key its real files write.
for target in $(ls "$seeds"); do
  if [ "$target" = pixel_art ]; then
    cp fuzz/dictionaries/pixel_art.dict "$dicts/$target.dict"
  elif grep -qs '{' "$seeds/$target"/* 2>/dev/null; then
    { cat fuzz/dictionaries/json.dict
      grep -aohE '"[A-Za-z_][A-Za-z0-9_]*" *:' "$seeds/$target"/* | sed -E 's/ *:$//' | sort -u; } >"$dicts/$target.dict"
  fi
done
# ${fuzz_seconds} s a target: with every reader's target the runs stay within about ten minutes.
for binary in "$fuzz"/*_fuzzer; do
  target=$(basename "$binary" _fuzzer)
  corpora=("build/fuzz/corpus/$target")
  mkdir -p "${corpora[0]}"
  for extra in "$seeds/$target" "fuzz/regressions/$target"; do
    [ -d "$extra" ] && corpora+=("$extra")
  done
  dict=()
  [ -f "$dicts/$target.dict" ] && dict=(-dict="$dicts/$target.dict")
  artifacts="build/fuzz/artifacts/$target"
  mkdir -p "$artifacts"
  echo "== fuzz $target (${fuzz_seconds} s)"
  status=0
  "$binary" -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="$artifacts/" "${corpora[@]}" || status=$?
  # The input that crashed, leaked or hung moves where the ordinary tests replay it.
  if [ -n "$(ls -A "$artifacts")" ]; then
    mkdir -p "fuzz/regressions/$target"
    mv -v "$artifacts"/* "fuzz/regressions/$target/"
  fi
  [ "$status" -eq 0 ] || exit "$status"
done
echo "== pictures kept by the tests (the window's two paths as -gpu and -software pairs):"
ls -1 "$(pwd)"/artifacts/*.png || true
