#!/usr/bin/env bash
# On a screen whose Xft.dpi is 192 Zorvik draws at scale 2: the window 234 x 166 at 378, 340,
# each pixel a 2 x 2 square; a tile starts at its place on the screen, a drag moves the window,
# and the settings file keeps the program's own pixels.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm
echo "Xft.dpi: 192" | xrdb -merge
work="$E2E_TMP/work"
e2e_write_settings "$work" Sec=2

e2e_open_zorvik "$work" "378 340 234 166"
e2e_pointer_to 600 700
# Tile 1 takes the program's pixels 4..40, the screen's 8..81 from the window's corner.
for point in "386 348" "459 421" "386 421" "459 348" "420 384"; do
  e2e_expect_pixel $point 73AAE8
done
e2e_expect_pixel 460 348 A6CAF0   # the gap beside it
e2e_expect_pixel 385 348 A6CAF0
e2e_expect_pixel 378 340 000000   # the outline, four screen pixels wide
e2e_expect_pixel 381 343 000000
e2e_expect_pixel 382 344 A6CAF0
e2e_expect_pixel 576 348 000080   # close button: frame
e2e_expect_pixel 588 360 73AAE8   #   and fill
e2e_screenshot "$E2E_OUT/compact.png"
convert "$E2E_OUT/compact.png" -crop 234x166+378+340 +repage "$E2E_OUT/window.png"

# A click on tile 1 at its place on the screen starts it: two seconds later it is orange.
e2e_pointer_to 422 384
xdotool click 1
e2e_pointer_to 600 700
sleep 2
e2e_expect_pixel 386 348 FFAA55
e2e_expect_pixel 466 348 73AAE8   # tile 2 stays blue

# A drag by the panel between the tiles and the buttons moves the window on the screen.
e2e_pointer_to 542 390
e2e_drag 1 100 60
e2e_wait_geometry "$id" "478 400 234 166"

# The close button writes the corner in the program's pixels: half the screen's.
e2e_pointer_to $((478 + 212)) $((400 + 22))
xdotool click 1
e2e_wait_exit "$ZORVIK_PID"
e2e_has_line "$work/Zorvik.ini" Position_X=239 && e2e_has_line "$work/Zorvik.ini" Position_Y=200 ||
  e2e_fail "file: $(cat "$work/Zorvik.ini")"

# Started again, the window comes back at twice that corner.
e2e_open_zorvik "$work" "478 400 234 166"
e2e_log "passed"
