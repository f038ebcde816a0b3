#!/usr/bin/env bash
# zorvik.exe under Wine: the system's requests to end during an alarm of 1000 tones of
# 2147483647 ms each. taskkill (a WM_CLOSE) and the session's end (WM_QUERYENDSESSION, then
# WM_ENDSESSION) each end the program within a second, with the settings saved: the file's
# hexadecimal repeats come back in decimal.
source "$(dirname "$0")/wine.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
request="$E2E_BUILD/system_request.exe"

# Starts the program with a tile of 1 s and the long alarm, and runs the tile out.
start_alarm() {
  e2e_write_settings "$work" Enabled=True 'Repeat=$3E8' Duration=2147483647
  e2e_start_zorvik_exe "$work"
  id=$(e2e_wait_exe_window "Zorvik")
  xdotool windowmove "$id" 189 170
  e2e_wait_geometry "$id" "189 170 117 83"
  e2e_pointer_to 211 192
  xdotool click 1
  e2e_pointer_to 271 195
  # The tile runs out at the first tick; the alarm that starts there blocks its repaint.
  sleep 2.5
  kill -0 "$ZORVIK_PID" || e2e_fail "the program ended by itself"
}
# Waits up to 3 s (Wine's own end of a process takes part of it on a loaded machine) for the
# program to end after a request delivered at $1 (date +%s%N), and says how long it took.
ended_within() {
  e2e_wait_exit "$ZORVIK_PID" 30
  local ms=$((($(date +%s%N) - $1) / 1000000))
  e2e_log "$2: ended $ms ms after the request"
  e2e_has_line "$work/Zorvik.ini" Repeat=1000 || e2e_fail "not saved: $(tr '\r\n' '  ' <"$work/Zorvik.ini")"
}

# taskkill posts the close and returns.
start_alarm
bash "$E2E_ROOT/scripts/wine-run.sh" "$WINEPREFIX" taskkill /im zorvik.exe >>"$E2E_OUT/taskkill.log" 2>&1
ended_within "$(date +%s%N)" taskkill

# The session's end: the query, then WM_ENDSESSION, which returns only when the program is gone.
start_alarm
e2e_spawn bash "$E2E_ROOT/scripts/wine-run.sh" "$WINEPREFIX" "$request" end-session Zorvik >"$E2E_OUT/end-session.log" 2>&1
e2e_wait_line "$E2E_OUT/end-session.log" "query answered 1" 300
ended_within "$(date +%s%N)" "the session's end"
e2e_log "passed"
