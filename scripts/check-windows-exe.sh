#!/usr/bin/env bash
# Checks a built zorvik.exe: it imports only DLLs that every Windows has (no DLL of ours may be
# needed beside it) and carries its icon and version information: scripts/check-windows-exe.sh EXE
set -euo pipefail
exe=$1
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print toupper($3) }')
grep -qx KERNEL32.DLL <<<"$dlls" || { echo "$exe: no import table read" >&2; exit 1; }
if foreign=$(grep -vxE 'KERNEL32.DLL|USER32.DLL|GDI32.DLL|MSVCRT.DLL' <<<"$dlls"); then
  echo "$exe: needs DLLs that Windows does not have: $foreign" >&2
  exit 1
fi
resources=$(strings -el "$exe")
grep -qx MAINICON <<<"$resources" || { echo "$exe: no MAINICON icon" >&2; exit 1; }
grep -qx "Zorvik countdown timer" <<<"$resources" || { echo "$exe: no version information" >&2; exit 1; }
echo "$exe: imports $(tr '\n' ' ' <<<"$dlls")" >&2
