#!/usr/bin/env bash
# Every action from the keyboard alone: Ctrl+1..Ctrl+4 start and stop the tiles, Ctrl+P pauses
# and resumes, Ctrl+S shows and hides the settings, Ctrl+W closes and saves; Ctrl+digit in a box
# types nothing.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
e2e_write_settings "$work" Sec=2

e2e_open_zorvik "$work"
xdotool windowactivate --sync "$id"
e2e_expect_pixel 211 192 73AAE8

# Tile 1 starts and runs out; tile 3 started and stopped at once never does.
xdotool key ctrl+1 ctrl+3 ctrl+3
e2e_wait_pixel 211 192 60 FFAA55
sleep 1.5
e2e_expect_pixel 211 230 73AAE8

# Paused, tile 2 stands still; resumed, it runs out. The keypad's 4 starts tile 4.
xdotool key ctrl+p
e2e_expect_pixel 276 229 FFFFFF
xdotool key ctrl+2
sleep 3
e2e_expect_pixel 249 192 73AAE8
xdotool key ctrl+p
e2e_expect_pixel 276 229 73AAE8
xdotool key ctrl+KP_4
e2e_wait_pixel 249 192 60 FFAA55
e2e_wait_pixel 249 230 60 FFAA55

# The settings open and close from the keys; Ctrl+1 inside the focused seconds box starts tile 1
# again and puts no "1" into the box.
xdotool key ctrl+s
e2e_wait_geometry "$id" "189 170 448 83"
e2e_screenshot "$E2E_OUT/settings.png"
xdotool key Tab ctrl+a 7 ctrl+1
sleep 0.3
xdotool key ctrl+s
e2e_wait_geometry "$id" "189 170 117 83"
e2e_expect_pixel 211 192 73AAE8

# Ctrl+W saves as the close button does: the file comes back, with the box's text as typed.
rm "$work/Zorvik.ini"
xdotool key ctrl+w
e2e_wait_exit "$ZORVIK_PID"
[ -f "$work/Zorvik.ini" ] || e2e_fail "no settings saved on Ctrl+W"
# Tab from the first box reaches the seconds; "71" or "17" would mean that Ctrl+1 typed.
tr -d '\r' <"$work/Zorvik.ini" | grep -qx 'Sec=7' || e2e_fail "the seconds box did not keep the typed 7 alone"
e2e_log "passed"
