#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a normal build with the end-to-end
# tests (the Debian package among them), the program alone in a Release build, a clang build with
# AddressSanitizer and UndefinedBehaviorSanitizer for the unit tests and the readers' fuzz
# targets, and the Windows build with its tests under Wine. The tests that wait on X servers and
# Wine leave a core idle most of the time: the builds after the first, the Windows packages and
# the fuzzing run beside them, at the lowest priority. Each step's wall time is printed as it
# ends, and all of them with the total at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
started=$SECONDS
timings=()

# step NAME COMMAND...: runs one step in the foreground.
step() {
  local name=$1 t0=$SECONDS
  shift
  "$@"
  timings+=("$(printf '%-26s %5d s' "$name" $((SECONDS - t0)))")
  echo "step: $name: $((SECONDS - t0)) s" >&2
}

# A failed step ends the run: nothing started beside it goes on.
kill_tree() {
  local child
  for child in $(pgrep -P "$1"); do kill_tree "$child"; done
  kill "$1" 2>/dev/null || true
}
trap 'for pid in $(jobs -p); do kill_tree "$pid"; done' EXIT

# background NAME COMMAND...: starts one step beside the foreground ones, its output in a log
# that is shown when it fails; finish NAME waits for it.
declare -A background_pids
background() {
  local name=$1
  shift
  mkdir -p build-logs
  (
    t0=$SECONDS
    renice -n 19 -p "$BASHPID" >/dev/null
    "$@" >"build-logs/$name.log" 2>&1
    echo $((SECONDS - t0)) >"build-logs/$name.seconds"
  ) &
  background_pids[$name]=$!
}
finish() {
  local name=$1 t0=$SECONDS
  if ! wait "${background_pids[$name]}"; then
    tail -n 60 "build-logs/$name.log" >&2
    echo "step: $name failed (log: build-logs/$name.log)" >&2
    exit 1
  fi
  local took
  took=$(cat "build-logs/$name.seconds")
  timings+=("$(printf '%-26s %5d s (beside; waited %d s)' "$name" "$took" $((SECONDS - t0)))")
  echo "step: $name: $took s, beside other steps" >&2
}

# What the build needs first; the tools that only run tests (X servers, clang, the Windows
# build's cross compiler, Wine) install beside the build, which needs none of them.
step "packages" bash scripts/deps.sh test-build
background "test packages" bash scripts/deps.sh test

# No include runs up a rank and no loop but the control tree's and the backends' own.
include_graph() { bash scripts/include-graph.sh >/dev/null || { bash scripts/include-graph.sh | grep -v '^ ' >&2; return 1; }; }
step "include graph" include_graph

step "build" bash scripts/build.sh build
finish "test packages"

# The other builds go on beside the tests, which leave a core idle most of the time.
# Release, the build type of many distributions, builds without a warning.
release_build() {
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVIK_WERROR=ON -DZORVIK_TESTS=OFF >/dev/null
  cmake --build build-release -j "$(nproc)"
}
source scripts/generator.sh
use_ninja build-release
background "release build" release_build
background "sanitizer build" bash scripts/build-sanitize.sh build-asan
# The Windows program, cross-built with mingw-w64, and its tests under Wine on Xvfb.
background "windows build" bash scripts/build-windows.sh build-windows

step "unit tests" bash -c 'cd build && ctest --output-on-failure -j "$(nproc)" -LE e2e'
# Each test has an X server of its own. A real X server and window manager under a loaded
# machine now and then miss a start-up deadline; such a test gets one more run, and a second
# failure fails the build.
step "e2e tests" bash -c 'cd build && ctest --output-on-failure -j "$(nproc)" -L e2e --repeat until-pass:2'

finish "sanitizer build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
step "sanitizer tests" bash -c 'cd build-asan && ctest --output-on-failure -j "$(nproc)" -LE e2e'

# Fuzzing: each reader's libFuzzer target runs 30 s from its corpus; an input that breaks one is
# kept in tests/fuzz/corpus/ for the tests above. It runs beside the Windows tests under Wine,
# which share one Wine prefix and so run one at a time.
background "fuzzing" bash scripts/fuzz.sh build-asan 30
finish "windows build"
step "windows unit tests" bash -c 'cd build-windows && ctest --output-on-failure -j "$(nproc)" -L windows -LE e2e'
step "windows e2e tests" bash -c 'cd build-windows && ctest --output-on-failure -L windows -L e2e --repeat until-pass:2'
finish "fuzzing"
grep -E '^fuzzing|^stat::number_of_executed_units|^Done' build-logs/fuzzing.log >&2 || true
finish "release build"

echo "wall time of each step:" >&2
printf '  %s\n' "${timings[@]}" >&2
echo "  total                      $((SECONDS - started)) s" >&2
