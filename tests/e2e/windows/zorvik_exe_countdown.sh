#!/usr/bin/env bash
# zorvik.exe under Wine: a tile started with a two-second preset runs out to orange, and the
# ticks go on while the system's move loop holds the window.
source "$(dirname "$0")/wine.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
mkdir -p "$work"
printf '[Application]\r\nPosition_X=189\r\nPosition_Y=170\r\n[Beep]\r\nEnabled=False\r\nRepeat=3\r\nFreq=2600\r\nDuration=50\r\n[Timer]\r\nMin=0\r\nSec=2\r\n' >"$work/Zorvik.ini"

e2e_start_zorvik_exe "$work"
id=$(e2e_wait_exe_window "Zorvik")
e2e_wait_geometry "$id" "189 170 117 83"
e2e_expect_pixel 211 192 73AAE8

e2e_pointer_to 211 192    # tile 1
xdotool click 1
e2e_pointer_to 271 195    # off the tile, so that its flat frame goes
e2e_expect_pixel 211 192 FFAA55
e2e_expect_pixel 249 192 73AAE8   # the other tiles stay blue

# Tile 2 started, then the window held in a move: it still runs out, and shows it.
e2e_pointer_to 249 192
xdotool click 1
e2e_pointer_to 271 195
xdotool mousedown 1
sleep 0.3
xdotool mousemove_relative -- 20 20
sleep 0.3
e2e_wait_geometry "$id" "209 190 117 83"
e2e_expect_pixel 269 212 FFAA55
e2e_screenshot "$E2E_OUT/moving.png"
xdotool mouseup 1
e2e_wait_geometry "$id" "209 190 117 83"
e2e_log "passed"
