#!/usr/bin/env bash
# Quick presses: a press on another control soon after the last one is a press of its own, not
# a double click; two presses close together on one button are a double click, which toggles
# the pause button once. The time between the presses of a double click is the desktop's:
# XSETTINGS' Net/DoubleClickTime, else the multiClickTime resource, else 500 ms. (A tile clicks
# on each press of a double click, so the pause button is the one that shows it.)
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
e2e_write_settings "$work" Sec=2

# Clicks at screen point ($1, $2), then ($3, $4) after $5 seconds, and takes the pointer to a
# free spot of the panel.
two_clicks() {
  e2e_pointer_to "$1" "$2"
  xdotool click 1 sleep "$5" mousemove_relative -- $(($3 - $1)) $(($4 - $2)) click 1
  e2e_pointer_to 271 195
}
start() {
  e2e_start_zorvik "$work"
  id=$(e2e_wait_window "Zorvik")
  e2e_wait_geometry "$id" "189 170 117 83"
}
close() {
  sleep 0.6
  e2e_pointer_to 295 181
  xdotool click 1
  e2e_wait_exit "$ZORVIK_PID"
}

start
# The settings button, then the pause button 25 pixels below it 150 ms later: both toggle.
two_clicks 287 212 287 237 0.15
e2e_wait_geometry "$id" "189 170 448 83"
e2e_expect_pixel 276 229 FFFFFF
sleep 0.6
two_clicks 287 237 287 212 0.15   # and back
e2e_wait_geometry "$id" "189 170 117 83"
e2e_expect_pixel 276 229 73AAE8

# Tile 4 near its right edge, then the pause button 22 pixels away: the tile starts and the
# countdown pauses; resumed, the tile runs out.
sleep 0.6
two_clicks 265 236 287 237 0.15
e2e_expect_pixel 276 229 FFFFFF
sleep 2.5
e2e_expect_pixel 249 230 73AAE8
e2e_pointer_to 287 237
xdotool click 1
e2e_pointer_to 271 195
e2e_expect_pixel 276 229 73AAE8
e2e_wait_pixel 249 230 40 FFAA55

# Two presses 2 pixels apart on the pause button within 300 ms: a double click, one toggle.
sleep 0.6
two_clicks 287 237 289 239 0.2
e2e_expect_pixel 276 229 FFFFFF
close

# The desktop's settings daemon says 200 ms: presses 350 ms apart are two clicks.
e2e_spawn python3 "$(dirname "$0")/xsettings_owner.py" Net/ThemeName=Adwaita Net/DoubleClickTime=200 \
  >"$E2E_TMP/xsettings.out"
owner=$E2E_LAST_PID
e2e_wait_line "$E2E_TMP/xsettings.out" ready
start
two_clicks 287 237 287 237 0.35
sleep 1
e2e_expect_pixel 276 229 73AAE8
close
kill "$owner"

# Without it, the resource says 900 ms: presses 700 ms apart are a double click.
echo '*multiClickTime: 900' | xrdb -merge -
start
two_clicks 287 237 287 237 0.7
e2e_expect_pixel 276 229 FFFFFF
close
e2e_log "passed"
