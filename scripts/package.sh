#!/usr/bin/env bash
# Builds the Debian package from a build directory of its own and checks it with lintian:
# scripts/package.sh [BUILD_DIR] (default build-package). Prints the package's path last.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir=${1:-$root/build-package}
bash "$root/scripts/deps.sh" package
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=MinSizeRel -DZORVIK_TESTS=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)"
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/zorvik_*_*.deb)
# Errors and warnings fail the package.
lintian --fail-on error,warning "$deb" >&2
echo "$deb"
