#!/usr/bin/env bash
# Checks a built zorvik.exe: it imports only DLLs that every Windows has (no DLL of ours may be
# needed beside it), loads UI Automation's at run time, and carries its icon, its version information with the project's version and
# licence, and its application manifest: scripts/check-windows-exe.sh EXE
set -euo pipefail
exe=$1
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print toupper($3) }')
grep -qx KERNEL32.DLL <<<"$dlls" || { echo "$exe: no import table read" >&2; exit 1; }
if foreign=$(grep -vxE 'KERNEL32.DLL|USER32.DLL|GDI32.DLL|ADVAPI32.DLL|MSVCRT.DLL' <<<"$dlls"); then
  echo "$exe: needs DLLs that Windows does not have: $foreign" >&2
  exit 1
fi
# UI Automation (uiautomationcore, and oleaut32 for its strings) is loaded when a client first
# asks: in the import table it would load at every start, and a system without it would refuse
# the program.
grep -qx uiautomationcore.dll <<<"$(strings -el "$exe")" || { echo "$exe: no UI Automation provider" >&2; exit 1; }
resources=$(strings -el "$exe")
grep -qx MAINICON <<<"$resources" || { echo "$exe: no MAINICON icon" >&2; exit 1; }
grep -qx "Zorvik countdown timer" <<<"$resources" || { echo "$exe: no version information" >&2; exit 1; }
root="$(cd "$(dirname "$0")/.." && pwd)"
version=$(sed -n 's/^project(Zorvik VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
grep -qx "$version" <<<"$resources" || { echo "$exe: version information without version $version" >&2; exit 1; }
grep -q "MIT licence" <<<"$resources" || { echo "$exe: version information without the licence" >&2; exit 1; }

# The manifest is UTF-8 text in the resources: run as the user who starts it, with the behaviour
# of Windows 7, 8, 8.1 and 10/11.
# sed reads to the end: quitting early broke grep's pipe, which pipefail counts as a failure.
manifest=$(LC_ALL=C grep -a -A40 '<assembly ' "$exe" | LC_ALL=C sed -n '1,/<\/assembly>/p')
grep -q 'requestedExecutionLevel level="asInvoker"' <<<"$manifest" || { echo "$exe: no manifest asking for asInvoker" >&2; exit 1; }
for os in 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
  1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
  grep -q "supportedOS Id=\"{$os}\"" <<<"$manifest" || { echo "$exe: the manifest lacks supportedOS $os" >&2; exit 1; }
done
echo "$exe: imports $(tr '\n' ' ' <<<"$dlls")" >&2
