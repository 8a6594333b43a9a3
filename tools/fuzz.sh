#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 5)
# with a fixed seed, so a crash, a hang or a sanitizer report fails the run.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: bash tools/fuzz.sh [SECONDS]"
  echo "Builds the libFuzzer targets with clang (in build/asan-ubsan, beside the sanitizer tests) and runs"
  echo "each for SECONDS (default 5) with a fixed seed; a crash, a hang or a sanitizer report fails the run."
  exit 0
fi
cd "$(dirname "$0")/.."
seconds=${1:-5}
# The sanitizer build holds the fuzz targets too: the core is compiled once,
# with coverage instrumentation, for both its tests and the fuzzers.
build=build/asan-ubsan
cmake --preset asan-ubsan >/dev/null
cmake --build --preset asan-ubsan -j "$(nproc)" --target fuzz
# One target per core at a time; the first failure is printed and fails the run.
fuzz_one() {
  local target=$1 name corpus
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  cp -n fuzz/seeds/* "$corpus"/ 2>/dev/null || true
  echo "fuzzing $name for ${seconds}s"
  "$target" -seed=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=0 "$corpus" >"$build/$name.log" 2>&1 || {
      tail -n 60 "$build/$name.log"
      echo "fuzz target $name failed"
      return 1
    }
}
export -f fuzz_one
export build seconds
shopt -s nullglob
targets=()
for target in "$build"/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] && targets+=("$target")
done
if [ "${#targets[@]}" -gt 0 ]; then
  # xargs exits non-zero when any run failed (255 stops it at once).
  printf '%s\0' "${targets[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c 'fuzz_one "$1" || exit 255' _
fi
echo "fuzzed ${#targets[@]} targets"
