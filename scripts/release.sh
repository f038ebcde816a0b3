#!/usr/bin/env bash
# Makes a release from the committed tree: scripts/release.sh OUTDIR writes the Debian package,
# the Windows zip and installer, and SHA256SUMS into OUTDIR. It builds from a fresh copy of HEAD
# in build-dist/, so nothing of a work tree's builds gets in, and refuses a tree with changes
# that are not committed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out=$(realpath -m "${1:?"usage: scripts/release.sh OUTDIR"}")
cd "$root"

changes=$(git status --porcelain)
if [ -n "$changes" ]; then
  echo "release: the tree has changes that are not committed; commit or stash them first:" >&2
  echo "$changes" >&2
  exit 1
fi
version=$(sed -n 's/^project(Zorvik VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
echo "release: Zorvik $version from $(git rev-parse --short HEAD)" >&2

bash scripts/deps.sh release
dist="$root/build-dist"
rm -rf "$dist"
mkdir -p "$dist/src"
git archive HEAD | tar -x -C "$dist/src"

# Built inside the copy, where a work tree has its builds, so that a compiler cache finds them.
cd "$dist/src"
# package.sh fails on any lintian error or warning.
deb=$(bash scripts/package.sh "$PWD/build-package" | tail -n1)
bash scripts/build-windows.sh build-windows -DZORVIK_TESTS=OFF
zip=$PWD/build-windows/zorvik-$version-windows-x64.zip
msi=$PWD/build-windows/zorvik-$version-windows-x64.msi
for file in "$deb" "$zip" "$msi"; do
  [ -f "$file" ] || { echo "release: $file was not made" >&2; exit 1; }
done

cd "$root"
mkdir -p "$out"
cp "$deb" "$zip" "$msi" "$out/"
cd "$out"
sha256sum "$(basename "$deb")" "$(basename "$zip")" "$(basename "$msi")" >SHA256SUMS
ls -l "$(basename "$deb")" "$(basename "$zip")" "$(basename "$msi")" SHA256SUMS >&2
