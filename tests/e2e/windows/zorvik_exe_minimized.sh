#!/usr/bin/env bash
# zorvik.exe under Wine: a minimized window keeps its place. Ended while minimized, the file gets
# the place that the window had before (never the system's parking place far off the screen);
# restored, it comes back there; moved and minimized again, the file gets the new place.
source "$(dirname "$0")/wine.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
e2e_write_settings "$work"

# Waits until the window is no longer viewable (minimized).
wait_minimized() {
  e2e_wait_for 100 bash -c "xwininfo -id $1 | grep -q IsUnMapped" || e2e_fail "the window was not minimized"
}
# Ends the program as taskkill does (the system's WM_CLOSE) and checks the saved place.
end_and_check() {
  bash "$E2E_ROOT/scripts/wine-run.sh" "$WINEPREFIX" taskkill /im zorvik.exe >>"$E2E_OUT/taskkill.log" 2>&1
  e2e_wait_exit "$ZORVIK_PID" 100
  e2e_expect_position "$work/Zorvik.ini" "$1" "$2"
}

e2e_start_zorvik_exe "$work"
id=$(e2e_wait_exe_window "Zorvik")
xdotool windowmove "$id" 189 170
e2e_wait_geometry "$id" "189 170 117 83"
xdotool windowminimize "$id"
wait_minimized "$id"
sleep 1
end_and_check 189 170

e2e_start_zorvik_exe "$work"
id=$(e2e_wait_exe_window "Zorvik")
xdotool windowmove "$id" 189 170
e2e_wait_geometry "$id" "189 170 117 83"
xdotool windowminimize "$id"
wait_minimized "$id"
sleep 1
xdotool windowmap "$id"
xdotool windowactivate "$id" 2>/dev/null || true
e2e_wait_geometry "$id" "189 170 117 83"
xdotool windowmove "$id" 229 200
e2e_wait_geometry "$id" "229 200 117 83"
xdotool windowminimize "$id"
wait_minimized "$id"
sleep 1
end_and_check 229 200
e2e_log "passed"
