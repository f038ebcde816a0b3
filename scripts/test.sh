#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build with the
# end-to-end tests, and a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/deps.sh

bash scripts/build.sh build
(cd build && ctest --output-on-failure -j "$(nproc)" -LE e2e)
# A real X server and window manager under a loaded machine now and then miss a start-up
# deadline; such a test gets one more run, and a second failure fails the build.
(cd build && ctest --output-on-failure -L e2e --repeat until-pass:2)

bash scripts/build.sh build-asan -DZORVIK_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j "$(nproc)" -LE e2e)
