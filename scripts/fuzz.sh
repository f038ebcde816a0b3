#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in a sanitizer build directory (scripts/build-sanitize.sh; one that
# is built already is used as it is), and runs each for a bounded time from its corpus:
# scripts/fuzz.sh [DIR [SECONDS]] (build-fuzz and 30 by default). An input that
# crashes a target or breaks one of its properties is copied into the target's corpus folder in
# the source tree, where the ordinary tests replay it, and fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
dir=${1:-build-fuzz}
seconds=${2:-30}
targets=(ini_text int_text form_description bmp ico xsettings)
bash scripts/build-sanitize.sh "$dir" "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# One run per target: its libFuzzer options, and its share of the time. The INI text is read up
# to the settings file's size limit (1 MiB): half of its time lets libFuzzer grow the inputs
# slowly, as it does for the others, the other half tries every length up to the limit at once,
# which the slow growth never reaches in the time.
runs=(
  "ini_text 1/2"
  "ini_text 1/2 -max_len=1048576 -len_control=0"
  "int_text 1"
  "form_description 1"
  "bmp 1"
  "ico 1"
  "xsettings 1"
)
failed=()
for run in "${runs[@]}"; do
  read -r target share options <<<"$run"
  time=$((seconds * ${share%/*} / ${share#*/}))
  seeds="tests/fuzz/corpus/$target"
  found="$dir/corpus/$target"      # what the run adds, kept out of the source tree
  artifacts="$dir/artifacts/$target"
  log="$dir/$target${options:+-wide}.log"
  mkdir -p "$found" "$artifacts"
  echo "fuzzing $target for ${time}s${options:+ $options}" >&2
  # shellcheck disable=SC2086  # the options are words
  if ! "$dir/tests/fuzz/fuzz_$target" -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    ${options:-} -artifact_prefix="$artifacts/" "$found" "$seeds" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    for input in "$artifacts"/*; do
      [ -f "$input" ] || continue
      cp "$input" "$seeds/$(basename "$input")"
      echo "kept $seeds/$(basename "$input") as a regression test: fix the fault, then commit it" >&2
    done
    failed+=("$target")
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$log" >&2 || true
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
