#!/usr/bin/env bash
# zorvik.exe under Wine: the user's double-click time is the system's. At 200 ms two presses on
# the pause button 350 ms apart are two clicks, which pause and resume; at the default 500 ms
# they are a double click, which toggles it once.
source "$(dirname "$0")/wine.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
e2e_write_settings "$work"
# The setting below lives in the wineserver, which stays up from here to the end of the test.
wineserver -p || e2e_fail "a wineserver of the prefix runs already"

# Presses the pause button twice, $1 seconds apart, and checks its colour then.
presses() {
  e2e_start_zorvik_exe "$work"
  id=$(e2e_wait_exe_window "Zorvik")
  xdotool windowmove "$id" 189 170
  e2e_wait_geometry "$id" "189 170 117 83"
  e2e_pointer_to 287 237
  xdotool click 1 sleep "$1" click 1
  e2e_pointer_to 271 195
  sleep 1
  e2e_expect_pixel 276 229 "$2"
  e2e_pointer_to 295 181
  xdotool click 1
  e2e_wait_exit "$ZORVIK_PID" 100
}

presses 0.35 FFFFFF
bash "$E2E_ROOT/scripts/wine-run.sh" "$WINEPREFIX" "$E2E_BUILD/system_request.exe" double-click-time 200 ||
  e2e_fail "the double-click time could not be set"
presses 0.35 73AAE8
e2e_log "passed"
