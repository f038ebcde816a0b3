#!/usr/bin/env bash
# A termination request while the settings report is up, before the main window has been shown:
# the program saves and ends without showing the window first. Without a window manager every
# window of the program is made and mapped on the root, where xev sees it.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_spawn stdbuf -oL xev -root -event substructure >"$E2E_OUT/xev.log"
work="$E2E_TMP/work"
mkdir -p "$work"
printf '[Timer]\r\nMin=abc\r\n' >"$work/Zorvik.ini"

e2e_start_zorvik "$work"
e2e_wait_window "Ошибка загрузки настроек" >/dev/null
kill -TERM "$ZORVIK_PID"
e2e_wait_exit "$ZORVIK_PID" 20
status=0
wait "$ZORVIK_PID" || status=$?
[ "$status" -eq 0 ] || e2e_fail "exit status $status"
e2e_has_line "$work/Zorvik.ini" Min=10 || e2e_fail "not saved: $(cat "$work/Zorvik.ini")"
sleep 0.5
# The windows mapped on the root, by size: the box, never a 117 x 83 one.
sizes=$(awk '/^CreateNotify/ { getline; w = $0; sub(/.*window /, "", w); sub(/,.*/, "", w)
               s = $0; sub(/.*width /, "", s); sub(/, height /, "x", s); size[w] = s }
             /^MapNotify/ { getline; w = $0; sub(/.*window /, "", w); sub(/,.*/, "", w); print size[w] }' "$E2E_OUT/xev.log")
e2e_log "mapped: $(echo $sizes)"
[ -n "$sizes" ] || e2e_fail "xev saw no window mapped"
! grep -qx 117x83 <<<"$sizes" || e2e_fail "the main window was shown"
e2e_log "passed"
