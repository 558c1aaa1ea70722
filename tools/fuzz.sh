#!/usr/bin/env bash
# Builds the libFuzzer targets of the readers (clang) and runs each for a while.
#   tools/fuzz.sh [SECONDS] [TARGET...]   (SECONDS defaults to 60; targets: store atlas config font
#                                          layout assets art png pex; all by default)
# Environment: FUZZ_JOBS targets side by side (default 6), FUZZ_BUILD the build folder (build/fuzz).
# Each target first runs once over its regression inputs (fuzz/regressions/TARGET), then fuzzes from
# a corpus seeded with those, fuzz/seeds/TARGET and the repository's own files of its kind. Logs,
# corpora and crash files stay under the build folder. CI does not run this.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:-60}"
shift || true
ALL=(store atlas config font layout assets art png pex)
TARGETS=("${@:-${ALL[@]}}")
JOBS="${FUZZ_JOBS:-6}"
BUILD="$ROOT/${FUZZ_BUILD:-build/fuzz}"

command -v clang++ >/dev/null || { echo "clang++ is needed (Debian: clang libfuzzer-14-dev)" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTAVO_FUZZ=ON \
  -DQUINTAVO_TESTS=OFF -DQUINTAVO_BENCH=OFF >/dev/null
cmake --build "$BUILD" --parallel "$JOBS" --target $(printf 'fuzz_%s ' "${TARGETS[@]}")

# The repository's own files that each reader takes.
seeds_of() {
  case "$1" in
    store) ;;
    atlas) echo assets/theme/metal_mobile.xml tests/fixtures/import/atlas0.xml ;;
    config) echo tests/fixtures/import/configXml.xml ;;
    font) echo tests/fixtures/display/tiny_font.xml ;;
    layout) find assets/xml tests/fixtures -name '*Logic.xml' ;;
    assets) find assets/xml tests/fixtures -name 'assets.xml' ;;
    art) find assets tests/fixtures -name '*.svg' ;;
    png) find assets tests/fixtures -name '*.png' -size -256k ;;
    pex) find assets tests/fixtures -name '*.pex' ;;
  esac
}

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The store target writes its file at every run; on a memory file system its syncs cost nothing.
[ -z "${TMPDIR:-}" ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
# What the system libraries keep for the life of the process is no leak of ours.
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
mkdir -p "$BUILD/logs"
run_one() {
  local target="$1" corpus="$BUILD/corpus/$1" artifacts="$BUILD/artifacts/$1/"
  mkdir -p "$corpus" "$artifacts"
  (cd "$ROOT" && for f in $(seeds_of "$target"); do cp "$f" "$corpus/"; done)
  for folder in "$ROOT/fuzz/seeds/$target" "$ROOT/fuzz/regressions/$target"; do
    [ -d "$folder" ] && cp "$folder"/* "$corpus/"
  done
  local log="$BUILD/logs/$target.log"
  if [ -d "$ROOT/fuzz/regressions/$target" ]; then
    "$BUILD/fuzz/fuzz_$target" "$ROOT/fuzz/regressions/$target"/* >"$log" 2>&1 || {
      echo "$target: a regression input fails, see $log"; return 1; }
  fi
  "$BUILD/fuzz/fuzz_$target" "$corpus" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts" -print_final_stats=1 >>"$log" 2>&1 || true
  local last runs crashes
  last="$(grep -E '^#[0-9]+' "$log" | tail -1)"
  runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | awk '{print $2}')"
  crashes="$(find "$artifacts" -type f | wc -l)"
  echo "$target: ${runs:-?} executions; $(echo "$last" | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9/]+[a-zA-Z]*'); crash files: $crashes"
}

pids=()
for target in "${TARGETS[@]}"; do
  run_one "$target" &
  pids+=($!)
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do sleep 1; done
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
