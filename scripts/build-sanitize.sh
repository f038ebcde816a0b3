#!/usr/bin/env bash
# Configures and builds one build directory with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors: the unit tests, and the readers' libFuzzer
# targets beside them (scripts/fuzz.sh runs those). scripts/build-sanitize.sh DIR [TARGET...]
# builds the named targets only.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
source scripts/generator.sh
use_ninja "$dir"
cmake -S . -B "$dir" -G Ninja -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DZORVIK_WERROR=ON -DZORVIK_TESTS=ON -DZORVIK_SANITIZE=ON -DZORVIK_FUZZ=ON \
  -DZORVIK_BENCH=OFF -DZORVIK_E2E=OFF >/dev/null
if [ "$#" -gt 0 ]; then
  cmake --build "$dir" -j "$(nproc)" --target "$@"
else
  cmake --build "$dir" -j "$(nproc)"
fi
