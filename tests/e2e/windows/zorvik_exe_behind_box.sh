#!/usr/bin/env bash
# zorvik.exe under Wine: the countdown goes on behind the system's message box. A tile started,
# then a close that cannot write brings up the error box; the tile runs out to orange while the
# box is still shown.
source "$(dirname "$0")/wine.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
e2e_write_settings "$work" Sec=6

e2e_start_zorvik_exe "$work"
id=$(e2e_wait_exe_window "Zorvik")
xdotool windowmove "$id" 189 170
e2e_wait_geometry "$id" "189 170 117 83"
chmod a-w "$work/Zorvik.ini"
e2e_pointer_to 211 192    # tile 1
xdotool click 1
e2e_pointer_to 295 181    # close
xdotool click 1
e2e_wait_box 100
# A free spot of the tile, beside its labels.
e2e_expect_pixel 197 206 73AAE8
for ((i = 0; i < 50; i++)); do
  e2e_screenshot "$E2E_TMP/shot.png"
  [ "$(e2e_pixel "$E2E_TMP/shot.png" 197 206)" = FFAA55 ] && break
  sleep 0.2
done
e2e_screenshot "$E2E_OUT/behind-box.png"
[ "$(e2e_pixel "$E2E_OUT/behind-box.png" 197 206)" = FFAA55 ] ||
  e2e_fail "the tile is $(e2e_pixel "$E2E_OUT/behind-box.png" 197 206) behind the box, 10 s after it started"
xwininfo -id "$box" >/dev/null 2>&1 && xwininfo -id "$box" | grep -q IsViewable || e2e_fail "the box went away"
xdotool key Return
chmod u+w "$work/Zorvik.ini"
e2e_log "passed"
