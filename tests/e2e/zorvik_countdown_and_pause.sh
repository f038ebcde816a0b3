#!/usr/bin/env bash
# A tile started with a two-second preset runs out to orange; while paused, a started tile
# stands still and the pause button is white with a black "II"; resumed, it runs out too.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
e2e_write_settings "$work" Sec=2

e2e_open_zorvik "$work"
e2e_expect_pixel 211 192 73AAE8

e2e_pointer_to 211 192    # tile 1
xdotool click 1
e2e_pointer_to 271 195    # off the tile, so that its flat frame goes
sleep 1.2
e2e_screenshot "$E2E_OUT/running.png"
e2e_wait_pixel 211 192 60 FFAA55
e2e_expect_pixel 249 192 73AAE8   # the other tiles stay blue

e2e_pointer_to 287 237    # pause
xdotool click 1
e2e_pointer_to 271 195
e2e_expect_pixel 276 229 FFFFFF
shot="$E2E_OUT/paused.png"
e2e_screenshot "$shot"
black=$(e2e_count_pixels "$shot" 275 228 25 18 000000)
[ "$black" -ge 10 ] || e2e_fail "no black \"II\" on the white pause button ($black black pixels)"

e2e_pointer_to 249 192    # tile 2, started while paused
xdotool click 1
e2e_pointer_to 271 195
sleep 4
e2e_expect_pixel 249 192 73AAE8

e2e_pointer_to 287 237    # resume
xdotool click 1
e2e_pointer_to 271 195
e2e_expect_pixel 276 229 73AAE8
e2e_wait_pixel 249 192 60 FFAA55
e2e_log "passed"
