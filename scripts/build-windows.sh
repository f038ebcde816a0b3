#!/usr/bin/env bash
# Cross-builds the Windows program with mingw-w64: scripts/build-windows.sh DIR [extra cmake
# arguments] gives DIR/zorvik.exe, one statically linked file, and checks that it needs no DLL
# beside it and carries its icon and version information.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
source scripts/generator.sh
use_ninja "$dir"
cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchain-mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DZORVIK_WERROR=ON "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
bash scripts/check-windows-exe.sh "$dir/zorvik.exe"
