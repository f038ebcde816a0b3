#!/usr/bin/env bash
# The settings view and back; dragging the window by its surface and by a caption of the
# settings area with any mouse button; closing in the expanded view writes the window's corner;
# a file that cannot be written keeps the window open with an error box.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"

e2e_open_zorvik "$work"

# The settings button widens the window at its right edge; the close button moves with it.
e2e_pointer_to 287 212
xdotool click 1
e2e_wait_geometry "$id" "189 170 448 83"
e2e_pointer_to 271 195
e2e_expect_pixel 276 205 FFFFFF     # the settings button is white
e2e_expect_pixel 636 200 000000     # the outline at the new right edge
e2e_expect_pixel 618 174 000080     # the close button in the top right corner
e2e_expect_pixel 328 236 FFFFFF     # an edit box's white frame
e2e_screenshot "$E2E_OUT/expanded.png"
# Past the double-click time: a second press at the same spot sooner is a double click, which
# does not toggle the button.
sleep 0.6
e2e_pointer_to 287 212
xdotool click 1
e2e_wait_geometry "$id" "189 170 117 83"
e2e_expect_pixel 276 205 73AAE8

# Drags by a free spot of the surface with the left, the right and the middle button.
e2e_pointer_to 271 195
e2e_drag 1 100 60
e2e_wait_geometry "$id" "289 230 117 83"
e2e_drag 3 -40 20
e2e_wait_geometry "$id" "249 250 117 83"
e2e_drag 2 20 -40
e2e_wait_geometry "$id" "269 210 117 83"
# A tile is no handle: a press there starts it and moves nothing.
e2e_pointer_to 291 232
e2e_drag 1 40 40
sleep 0.5
[ "$(e2e_geometry "$id")" = "269 210 117 83" ] || e2e_fail "a tile moved the window: $(e2e_geometry "$id")"

# In the expanded view a caption of the settings area is a handle too.
e2e_pointer_to 367 252
xdotool click 1
e2e_wait_geometry "$id" "269 210 448 83"
e2e_pointer_to $((269 + 150)) $((210 + 46))   # "Повторов"
e2e_drag 1 -60 40
e2e_wait_geometry "$id" "209 250 448 83"

# Closing in the expanded view writes the top left corner.
e2e_pointer_to $((209 + 436)) $((250 + 10))
xdotool click 1
e2e_wait_exit "$ZORVIK_PID"
e2e_expect_position "$work/Zorvik.ini" 209 250

# A directory in the file's place: the close fails with the error box and the window stays.
e2e_close_unwritable "$work"
e2e_screenshot "$E2E_OUT/write-error.png"
kill -0 "$ZORVIK_PID" || e2e_fail "the program ended"
read -r X Y WIDTH HEIGHT <<<"$(e2e_geometry "$box")"
e2e_pointer_to $((X + WIDTH / 2)) $((Y + HEIGHT - 26))
sleep 0.2
xdotool click 1
sleep 0.5
e2e_window_shown "Zorvik" || e2e_fail "the window is gone"
e2e_wait_geometry "$id" "189 170 117 83"
# Once the file can be written, the next close goes through.
rmdir "$work/Zorvik.ini"
e2e_pointer_to 295 181
xdotool click 1
e2e_wait_exit "$ZORVIK_PID"
[ -f "$work/Zorvik.ini" ] || e2e_fail "no file after the second close"
e2e_log "passed"
