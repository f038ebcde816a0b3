#!/usr/bin/env bash
# The display goes away while the box that reports the file's reading errors is up: the
# settings are saved, nothing more is shown, and the program ends at once.
source "$(dirname "$0")/lib.sh"
e2e_start_x
xvfb=$E2E_LAST_PID
e2e_start_wm
work="$E2E_TMP/work"
mkdir -p "$work"
printf '[Beep]\nEnabled=False\n' >"$work/Zorvik.ini"

e2e_start_zorvik "$work"
e2e_wait_window "Ошибка загрузки настроек" >/dev/null
sleep 0.3
kill -KILL "$xvfb"
e2e_wait_exit "$ZORVIK_PID" 20
status=0
wait "$ZORVIK_PID" || status=$?
[ "$status" -lt 128 ] || e2e_fail "ended by a signal ($status)"
e2e_has_line "$work/Zorvik.ini" Enabled=False && e2e_has_line "$work/Zorvik.ini" Repeat=3 ||
  e2e_fail "not saved: $(cat "$work/Zorvik.ini")"
e2e_log "status $status: $(cat "$E2E_OUT/zorvik.log")"
e2e_log "passed"
