#!/usr/bin/env bash
# The Windows installer under Wine, silent: it installs for the user alone (the program, its
# licence, the settings folder, a Start-menu shortcut that starts the program there, an uninstall
# entry); the program started from the shortcut saves Zorvik.ini in the settings folder, and
# makes that folder again when it is gone; the same installer again and a newer version replace it in place, an older version over a newer
# one is refused with a message; the uninstall removes the program and the shortcut and keeps
# Zorvik.ini. Wine grants every user every right, so the no-elevation flag is read from the
# package itself.
source "$(dirname "$0")/wine.sh"
msi=$(ls "$E2E_BUILD"/zorvik-*-windows-x64.msi 2>/dev/null) ||
  e2e_fail "no installer in $E2E_BUILD: the build makes it only with wixl (scripts/deps.sh test installs it)"
version=$(basename "$msi" | sed 's/^zorvik-\(.*\)-windows-x64\.msi$/\1/')
newer_version="$((${version%%.*} + 1)).0.0"
# The newer version's product code is fixed, so that a run cut short is cleaned up by the next.
newer_code="{5E0E7C34-3F41-4B8A-9C2E-2D7A1F6B9E01}"

# Windows paths of this prefix's drives: C: is drive_c, Z: is /.
windows_path() { local p=${1//\//\\}; echo "Z:$p"; }
unix_path() {
  local p=${1//\\//}
  case $p in
    [Cc]:/*) echo "$WINEPREFIX/drive_c/${p:3}" ;;
    [Zz]:/*) echo "${p:2}" ;;
    *) echo "$p" ;;
  esac
}
wine_run() { bash "$E2E_ROOT/scripts/wine-run.sh" "$WINEPREFIX" "$@"; }
# msiexec, silent, with its log in $E2E_OUT/$1.log; prints its exit status.
msiexec_status() {
  local log=$1
  shift
  local status=0
  wine_run msiexec "$@" /qn /l*v "$(windows_path "$E2E_OUT/$log.log")" >>"$E2E_OUT/msiexec.log" 2>&1 || status=$?
  echo "$status"
}
# The uninstall entries of Zorvik, "name version" each. Wine keeps those of per-user
# installations under HKLM too.
installed_products() {
  wine_run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
    awk '/^HKEY/ { name = ""; ver = "" } $1 == "DisplayName" { name = $3 } $1 == "DisplayVersion" { ver = $3 }
         name != "" && ver != "" { print name, ver; name = ""; ver = "" }' | grep '^Zorvik ' || true
}
# A test that fails half way leaves nothing installed in the shared prefix.
passed=
cleanup() {
  if [ -z "$passed" ]; then
    wine_run msiexec /x "$newer_code" /qn >/dev/null 2>&1 || true
    wine_run msiexec /x "$(windows_path "$msi")" /qn >/dev/null 2>&1 || true
  fi
  e2e_wine_cleanup
}
trap cleanup EXIT

# Per user and without elevation: word count bit 8 in the summary (Wine would not ask anyway).
word_count=$(msiinfo suminfo "$msi" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
((word_count & 8)) || e2e_fail "the package asks for elevated rights (word count $word_count)"
msiinfo suminfo "$msi" | grep -q "^Comments: .*MIT" || e2e_fail "the package does not name its licence"

folders=$(wine_run cmd.exe /c 'echo %APPDATA%^|%LOCALAPPDATA%' | tr -d '\r')
# One wineserver for all the steps, in place of the one of the command above: each Wine program
# starts in a fraction of the time then.
wineserver -k
wineserver -p
wine_run msiexec /x "$newer_code" /qn >/dev/null 2>&1 || true
appdata=$(unix_path "${folders%%|*}")
localappdata=$(unix_path "${folders##*|}")
program_dir="$localappdata/Programs/Zorvik"
settings_dir="$appdata/Zorvik"
shortcut="$appdata/Microsoft/Windows/Start Menu/Programs/Zorvik.lnk"
rm -rf "$settings_dir"

status=$(msiexec_status install /i "$(windows_path "$msi")")
[ "$status" = 0 ] || e2e_fail "install: exit status $status"
cmp -s "$program_dir/zorvik.exe" "$E2E_BUILD/zorvik.exe" || e2e_fail "no zorvik.exe in $program_dir"
grep -q "MIT License" "$program_dir/LICENSE.txt" || e2e_fail "no LICENSE.txt in $program_dir"
[ -d "$settings_dir" ] || e2e_fail "no settings folder $settings_dir"
[ -f "$shortcut" ] || e2e_fail "no shortcut $shortcut"
[ "$(installed_products)" = "Zorvik $version" ] || e2e_fail "uninstall entries: $(installed_products)"

# The shortcut's target and working folder, from the link file itself.
link=$(python3 "$(dirname "$0")/shell_link.py" "$shortcut") || e2e_fail "the shortcut cannot be read"
e2e_log "shortcut: $link"
target=$(sed -n 's/^target=//p' <<<"$link")
workdir=$(sed -n 's/^workdir=//p' <<<"$link")
[ "$(unix_path "$target")" = "$program_dir/zorvik.exe" ] || e2e_fail "the shortcut starts $target"
[ "$(unix_path "${workdir%\\}")" = "$settings_dir" ] || e2e_fail "the shortcut starts in $workdir"

# Starts the program from the shortcut and closes it with its close button: it saves its corner
# into the settings folder ($1 says when, for the failure message).
close_from_shortcut() {
  e2e_spawn bash "$E2E_ROOT/scripts/wine-run.sh" "$WINEPREFIX" start /unix "$shortcut"
  id=$(e2e_wait_exe_window "Zorvik")
  e2e_wait_geometry "$id" "189 170 117 83"
  e2e_pointer_to 295 181
  xdotool click 1
  e2e_wait_for 300 test -f "$settings_dir/Zorvik.ini" || e2e_fail "no Zorvik.ini in $settings_dir$1"
  e2e_wait_for 300 bash -c '! xdotool search --name "^Zorvik$"' || e2e_fail "the window did not close"
  e2e_has_line "$settings_dir/Zorvik.ini" "Position_X=189" || e2e_fail "settings: $(cat "$settings_dir/Zorvik.ini")"
}
# Started from the shortcut, the program saves into the settings folder.
e2e_start_x
e2e_start_wm
close_from_shortcut ""

# With the settings folder gone, the shortcut starts the program in whatever folder the shell
# gives; the installed program makes its folder again and saves there, and nowhere else.
rm -rf "$settings_dir"
here=$PWD
close_from_shortcut " after it was removed"
strays=$(find "$WINEPREFIX/drive_c" "$here" "$E2E_TMP" -maxdepth 6 -name Zorvik.ini ! -path "$settings_dir/Zorvik.ini" 2>/dev/null || true)
[ -z "$strays" ] || e2e_fail "settings saved elsewhere: $strays"

printf '[Timer]\r\nMin=7\r\n' >>"$settings_dir/Zorvik.ini"
settings=$(cat "$settings_dir/Zorvik.ini")

# The same installer again, then a newer version: each replaces what is there.
status=$(msiexec_status reinstall /i "$(windows_path "$msi")")
[ "$status" = 0 ] || e2e_fail "second install: exit status $status"
[ "$(installed_products)" = "Zorvik $version" ] || e2e_fail "after the second install: $(installed_products)"
newer="$E2E_TMP/newer"
cp -r "$E2E_BUILD/dist/windows/files" "$newer"
(cd "$newer" && wixl -a x64 -D "Version=$newer_version" -D "ProductCode=$newer_code" -o newer.msi zorvik.wxs) ||
  e2e_fail "wixl could not build version $newer_version"
status=$(msiexec_status upgrade /i "$(windows_path "$newer/newer.msi")")
[ "$status" = 0 ] || e2e_fail "upgrade: exit status $status"
[ "$(installed_products)" = "Zorvik $newer_version" ] || e2e_fail "after the upgrade: $(installed_products)"
[ -f "$program_dir/zorvik.exe" ] && [ -f "$shortcut" ] || e2e_fail "the upgrade lost the program or the shortcut"

# The older version over the newer one is refused and changes nothing. Silent, Wine logs not the
# message that Windows shows; it is the launch condition on the newer version that it found.
status=$(msiexec_status downgrade /i "$(windows_path "$msi")")
[ "$status" != 0 ] || e2e_fail "the older version installed over the newer one"
grep -q "WIX_DOWNGRADE_DETECTED = $newer_code" "$E2E_OUT/downgrade.log" || e2e_fail "the newer version was not found (downgrade.log)"
msiinfo export "$msi" LaunchCondition | grep -q "^NOT WIX_DOWNGRADE_DETECTED.A newer version of Zorvik is already installed" ||
  e2e_fail "no message for the refusal: $(msiinfo export "$msi" LaunchCondition)"
cmp -s "$program_dir/zorvik.exe" "$newer/zorvik.exe" || e2e_fail "the refused installation changed the program"

# The uninstall removes the program and the shortcut and keeps the settings.
status=$(msiexec_status uninstall /x "$newer_code")
[ "$status" = 0 ] || e2e_fail "uninstall: exit status $status"
[ ! -e "$program_dir" ] || e2e_fail "left behind: $(ls -A "$program_dir")"
[ ! -e "$shortcut" ] || e2e_fail "the shortcut is still there"
[ -z "$(installed_products)" ] || e2e_fail "uninstall entries left: $(installed_products)"
[ "$(cat "$settings_dir/Zorvik.ini")" = "$settings" ] || e2e_fail "the settings changed: $(cat "$settings_dir/Zorvik.ini")"
passed=1
e2e_log "passed in $SECONDS s"
