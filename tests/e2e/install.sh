#!/usr/bin/env bash
# cmake --install into a prefix with spaces, through DESTDIR and directly: every file in its
# place and valid. The installed launcher starts the program in the user's settings folder
# ($XDG_CONFIG_HOME unset, empty or missing), and stops with a message when it cannot make it.
source "$(dirname "$0")/lib.sh"
prefix="$E2E_TMP/my apps/100% zorvik"

DESTDIR="$E2E_TMP/stage" cmake --install "$E2E_BUILD" --prefix "$prefix" >"$E2E_OUT/install-destdir.log"
[ -e "$prefix" ] && e2e_fail "an install through DESTDIR wrote into the prefix itself"
e2e_check_installed "$E2E_TMP/stage" "$prefix"
cmake --install "$E2E_BUILD" --prefix "$prefix" >"$E2E_OUT/install.log"
e2e_check_installed "" "$prefix"
launcher=$(e2e_desktop_exec "$E2E_DESKTOP")

e2e_start_x
home="$E2E_TMP/home"
mkdir -p "$home"
# XDG_CONFIG_HOME, then the folder where the program must run; "-" leaves the variable unset.
cases=(
  "-|$home/.config/zorvik"
  "|$home/.config/zorvik"
  "$E2E_TMP/xdg/not yet/there|$E2E_TMP/xdg/not yet/there/zorvik"
)
for case in "${cases[@]}"; do
  xdg=${case%%|*}
  folder=${case#*|}
  rm -rf "$home/.config"
  if [ "$xdg" = - ]; then
    e2e_spawn env -u XDG_CONFIG_HOME HOME="$home" "$launcher"
  else
    e2e_spawn env XDG_CONFIG_HOME="$xdg" HOME="$home" "$launcher"
  fi
  pid=$E2E_LAST_PID
  e2e_wait_window "Zorvik" >/dev/null
  [ "$(readlink "/proc/$pid/cwd")" = "$folder" ] ||
    e2e_fail "XDG_CONFIG_HOME '$xdg': the program runs in '$(readlink "/proc/$pid/cwd")', not '$folder'"
  kill -TERM "$pid"
  e2e_wait_exit "$pid"
  [ -f "$folder/Zorvik.ini" ] || e2e_fail "XDG_CONFIG_HOME '$xdg': no Zorvik.ini in $folder"
  e2e_log "XDG_CONFIG_HOME '$xdg': ran and saved in $folder"
done

# A folder that cannot be made: a file stands where a directory should be.
touch "$E2E_TMP/a file"
status=0
env XDG_CONFIG_HOME="$E2E_TMP/a file/config" HOME="$home" "$launcher" 2>"$E2E_OUT/launch-fails.log" || status=$?
[ "$status" = 1 ] || e2e_fail "the launcher ended with status $status where it cannot make its folder"
grep -qF "cannot create or enter the settings folder $E2E_TMP/a file/config/zorvik" "$E2E_OUT/launch-fails.log" ||
  e2e_fail "the launcher said: $(cat "$E2E_OUT/launch-fails.log")"
e2e_window_shown "Zorvik" && e2e_fail "the program started without its folder"
e2e_log "passed"
