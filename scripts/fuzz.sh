#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in their own build directory, and runs each for a bounded time from
# its corpus: scripts/fuzz.sh [DIR [SECONDS]] (build-fuzz and 30 by default). An input that
# crashes a target or breaks one of its properties is copied into the target's corpus folder in
# the source tree, where the ordinary tests replay it, and fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
dir=${1:-build-fuzz}
seconds=${2:-30}
targets=(ini_text int_text form_description bmp ico xsettings)

cmake -S . -B "$dir" -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZORVIK_WERROR=ON -DZORVIK_TESTS=OFF -DZORVIK_SANITIZE=ON -DZORVIK_FUZZ=ON >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for target in "${targets[@]}"; do
  seeds="tests/fuzz/corpus/$target"
  found="$dir/corpus/$target"      # what the run adds, kept out of the source tree
  artifacts="$dir/artifacts/$target"
  mkdir -p "$found" "$artifacts"
  echo "fuzzing $target for ${seconds}s" >&2
  if ! "$dir/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$found" "$seeds" >"$dir/$target.log" 2>&1; then
    tail -n 40 "$dir/$target.log" >&2
    for input in "$artifacts"/*; do
      [ -f "$input" ] || continue
      cp "$input" "$seeds/$(basename "$input")"
      echo "kept $seeds/$(basename "$input") as a regression test: fix the fault, then commit it" >&2
    done
    failed+=("$target")
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$dir/$target.log" >&2 || true
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
