#!/usr/bin/env bash
# zorvik.exe under Wine, every action from the keyboard alone, with the same keys as on Linux:
# Ctrl+1..Ctrl+4 start and stop the tiles, Ctrl+P pauses and resumes, Ctrl+S shows and hides the
# settings, Ctrl+W closes and saves; Ctrl+digit in a box types nothing.
source "$(dirname "$0")/wine.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
mkdir -p "$work"
printf '[Application]\r\nPosition_X=189\r\nPosition_Y=170\r\n[Beep]\r\nEnabled=False\r\nRepeat=3\r\nFreq=2600\r\nDuration=50\r\n[Timer]\r\nMin=0\r\nSec=2\r\n' >"$work/Zorvik.ini"

e2e_start_zorvik_exe "$work"
id=$(e2e_wait_exe_window "Zorvik")
e2e_wait_geometry "$id" "189 170 117 83"
# The window has the keyboard from its start.
e2e_expect_pixel 211 192 73AAE8

xdotool key ctrl+1 ctrl+3 ctrl+3
e2e_wait_pixel 211 192 60 FFAA55
sleep 1.5
e2e_expect_pixel 211 230 73AAE8

xdotool key ctrl+p
e2e_wait_pixel 276 229 20 FFFFFF
xdotool key ctrl+2
sleep 3
e2e_expect_pixel 249 192 73AAE8
xdotool key ctrl+p
e2e_wait_pixel 276 229 20 73AAE8
xdotool key ctrl+4
e2e_wait_pixel 249 192 60 FFAA55
e2e_wait_pixel 249 230 60 FFAA55

xdotool key ctrl+s
e2e_wait_geometry "$id" "189 170 448 83"
xdotool key Tab ctrl+a 7 ctrl+1
sleep 0.5
xdotool key ctrl+s
e2e_wait_geometry "$id" "189 170 117 83"
e2e_expect_pixel 211 192 73AAE8

rm "$work/Zorvik.ini"
xdotool key ctrl+w
e2e_wait_exit "$ZORVIK_PID" 300
[ -f "$work/Zorvik.ini" ] || e2e_fail "no settings saved on Ctrl+W"
tr -d '\r' <"$work/Zorvik.ini" | grep -qx 'Sec=7' || e2e_fail "the seconds box did not keep the typed 7 alone"
e2e_log "passed"
