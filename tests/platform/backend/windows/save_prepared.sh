#!/usr/bin/env bash
# Runs the cases of Win32FileSaveTest.cpp that need what Wine cannot make from inside: symbolic
# links, made here on the Unix side of Wine's Z: drive, and a full disk, a 64 KiB tmpfs when this
# machine lets the test mount one (as root with the right to mount). Afterwards the links must
# still be links. save_prepared.sh TEST_PROGRAM WINE_PREFIX SOURCE_ROOT
set -euo pipefail
program=$1
prefix=$2
root=$3
work=$(mktemp -d)
cleanup() {
  if mountpoint -q "$work/full"; then umount "$work/full"; fi
  rm -rf "$work"
}
trap cleanup EXIT

old=$'[Beep]\r\nFreq=1\r\n'
mkdir -p "$work/links/sub" "$work/full"
printf '%s' "$old" >"$work/links/target.ini"
printf '%s' "$old" >"$work/links/target2.ini"
ln -s target.ini "$work/links/link.ini"
ln -s sub/link2.ini "$work/links/chain.ini"
ln -s ../target2.ini "$work/links/sub/link2.ini"
ln -s created.ini "$work/links/dangling.ini"
filter='Win32FileSave.ASymbolicLink*'

if mount -t tmpfs -o size=64k tmpfs "$work/full" 2>/dev/null; then
  # A settings file of 4033 bytes in one page, and every other page taken.
  head -c 4033 /dev/zero | tr '\0' '1' >"$work/full/Zorvik.ini"
  dd if=/dev/zero of="$work/full/filler" bs=4096 2>/dev/null || true
  filter+=':Win32FileSave.ASaveThatRunsOutOfSpace*'
else
  echo "no tmpfs can be mounted here: the full disk case is left out" >&2
fi

ZORVIK_SAVE_FOLDER="Z:${work//\//\\}" bash "$root/scripts/wine-run.sh" "$prefix" "$program" --gtest_filter="$filter"

for link in link.ini chain.ini sub/link2.ini dangling.ini; do
  if [ ! -L "$work/links/$link" ]; then
    echo "$link is no longer a symbolic link" >&2
    exit 1
  fi
done
