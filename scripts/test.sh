#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build with the
# end-to-end tests (the Debian package among them), and a build with AddressSanitizer and
# UndefinedBehaviorSanitizer; between them, the Windows build and its tests under Wine, and the
# program alone in a Release build; last, the readers fuzzed for a bounded time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
# The test set, with the Windows build's cross compiler, wixl and Wine.
bash scripts/deps.sh test

# No include runs up a rank and no loop but the control tree's and the backends' own.
bash scripts/include-graph.sh >/dev/null || { bash scripts/include-graph.sh | grep -v '^ ' >&2; exit 1; }

bash scripts/build.sh build
(cd build && ctest --output-on-failure -j "$(nproc)" -LE e2e)
# A real X server and window manager under a loaded machine now and then miss a start-up
# deadline; such a test gets one more run, and a second failure fails the build.
(cd build && ctest --output-on-failure -L e2e --repeat until-pass:2)

# The Windows program, cross-built with mingw-w64, and its tests under Wine on Xvfb.
if command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null; then
  bash scripts/build-windows.sh build-windows
  (cd build-windows && ctest --output-on-failure -j "$(nproc)" -L windows -LE e2e)
  (cd build-windows && ctest --output-on-failure -L windows -L e2e --repeat until-pass:2)
else
  echo "skipping the Windows build and its tests: no mingw-w64 cross compiler or no Wine" >&2
fi

# Release, the build type of many distributions, builds without a warning.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DZORVIK_WERROR=ON -DZORVIK_TESTS=OFF >/dev/null
cmake --build build-release -j "$(nproc)" --target zorvik

# The unit tests alone run here: the benchmarks and the end-to-end programs are not built.
bash scripts/build.sh build-asan -DZORVIK_SANITIZE=ON -DZORVIK_BENCH=OFF -DZORVIK_E2E=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j "$(nproc)" -LE e2e)

# Fuzzing, a step of its own: each reader's libFuzzer target (clang, ASan and UBSan) runs 30 s
# from its corpus; an input that breaks one is kept in tests/fuzz/corpus/ for the tests above.
bash scripts/fuzz.sh build-fuzz 30
