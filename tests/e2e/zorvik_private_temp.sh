#!/usr/bin/env bash
# The new file that a save writes beside the settings file is private from the call that makes
# it, so that a kill before it takes the name leaves nothing for others to read: it is made with
# the old file's owner bits, or readable by its owner alone where there is no file yet.
source "$(dirname "$0")/lib.sh"
e2e_start_x
log="$E2E_OUT/zorvik.log"

# $1: a folder; $2: the old file's mode, or "none". Saves once through the close button, with
# every open call recorded, and checks the mode of the open that made the new file.
save_traced() {
  local work=$1 trace="$E2E_OUT/trace-$2.log" made
  if [ "$2" = none ]; then mkdir -p "$work"; else e2e_write_settings "$work" && chmod "$2" "$work/Zorvik.ini"; fi
  e2e_spawn bash -c 'cd "$1" && umask 022 && exec strace -f -qq -e trace=openat -o "$2" "$3" >>"$4" 2>&1' \
    _ "$work" "$trace" "$E2E_BUILD/zorvik" "$log"
  ZORVIK_PID=$E2E_LAST_PID
  id=$(e2e_wait_window "Zorvik")
  e2e_wait_geometry "$id" "189 170 117 83"
  e2e_pointer_to 295 181
  xdotool click 1
  e2e_wait_exit "$ZORVIK_PID" 100
  made=$(grep -E '"[^"]*/\.Zorvik\.ini\.[0-9]+\.[0-9]+\.tmp", [^)]*O_CREAT' "$trace") ||
    e2e_fail "no new file in the trace: $(grep Zorvik "$trace" | tail -n3)"
  e2e_log "$2: $made"
  want=${3:-0600}
  [[ "$made" == *", $want) = "* ]] || e2e_fail "the new file was made with another mode than $want: $made"
}

save_traced "$E2E_TMP/private" 600
[ "$(stat -c %a "$E2E_TMP/private/Zorvik.ini")" = 600 ] || e2e_fail "mode $(stat -c %a "$E2E_TMP/private/Zorvik.ini")"
# Others' bits come only with the old file's group.
save_traced "$E2E_TMP/shared" 644
[ "$(stat -c %a "$E2E_TMP/shared/Zorvik.ini")" = 644 ] || e2e_fail "mode $(stat -c %a "$E2E_TMP/shared/Zorvik.ini")"
save_traced "$E2E_TMP/new" none
[ "$(stat -c %a "$E2E_TMP/new/Zorvik.ini")" = 600 ] || e2e_fail "a new file of mode $(stat -c %a "$E2E_TMP/new/Zorvik.ini")"
e2e_has_line "$E2E_TMP/new/Zorvik.ini" Repeat=3 || e2e_fail "not saved: $(cat "$E2E_TMP/new/Zorvik.ini")"
e2e_log "passed"
