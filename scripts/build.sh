#!/usr/bin/env bash
# Configures and builds one build directory with its tests, warnings as errors:
# scripts/build.sh DIR [extra cmake arguments].
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
source scripts/generator.sh
use_ninja "$dir"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DZORVIK_WERROR=ON -DZORVIK_TESTS=ON "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
