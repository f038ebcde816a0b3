#!/usr/bin/env bash
# Zorvik started without a settings file: the compact window at 189, 170 with its tiles and
# buttons; closed by its close button, it writes the file. Started again with a position left
# of the screen, it opens at the screen's edge; with one beyond the screen, wholly on it.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"

e2e_open_zorvik "$work"
xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || e2e_fail "not kept on top"
icon=$(xprop -id "$id" _NET_WM_ICON)  # whole, before grep: grep -q would cut xprop's output short
grep -q "Icon (48 x 48)" <<<"$icon" || e2e_fail "no 48-pixel icon: ${icon:0:200}"
[ -e "$work/Zorvik.ini" ] && e2e_fail "the file was written at start"

e2e_expect_compact_window
e2e_expect_pixel 271 195 A6CAF0      # between the tiles and the buttons
shot="$E2E_OUT/compact.png"
e2e_screenshot "$shot"
white=$(e2e_count_pixels "$shot" 275 228 25 18 FFFFFF)
[ "$white" -ge 10 ] || e2e_fail "no white \"II\" on the pause button ($white white pixels)"

# The close button saves and ends the program.
e2e_pointer_to 295 181
xdotool click 1
e2e_wait_exit "$ZORVIK_PID"
wait "$ZORVIK_PID" || e2e_fail "exit code $?"
expected=$'[Application]\nPosition_X=189\nPosition_Y=170\n[Beep]\nEnabled=True\nRepeat=3\nFreq=2600\nDuration=50\n[Timer]\nMin=10\nSec=0'
[ "$(tr -d '\r' <"$work/Zorvik.ini" | grep -v '^$')" = "$expected" ] || e2e_fail "file: $(cat "$work/Zorvik.ini")"

# A position left of the screen: the first showing puts the window at the edge.
sed -i 's/^Position_X=.*/Position_X=-50/; s/^Position_Y=.*/Position_Y=20/' "$work/Zorvik.ini"
e2e_open_zorvik "$work" "0 20 117 83"
e2e_expect_pixel 0 20 000000
kill -TERM "$ZORVIK_PID"  # the end of the session closes the window the same way
e2e_wait_exit "$ZORVIK_PID"
e2e_has_line "$work/Zorvik.ini" Position_X=0 || e2e_fail "file: $(cat "$work/Zorvik.ini")"

# A position on a screen that is gone: the window opens wholly on this 1024 x 768 screen, and
# that place is what the close saves. One with a grabbable piece on the screen stays put.
sed -i 's/^Position_X=.*/Position_X=5000/; s/^Position_Y=.*/Position_Y=4000/' "$work/Zorvik.ini"
e2e_open_zorvik "$work" "907 685 117 83"
e2e_pointer_to 1013 696
xdotool click 1
e2e_wait_exit "$ZORVIK_PID"
e2e_expect_position "$work/Zorvik.ini" 907 685
sed -i 's/^Position_X=.*/Position_X=1000/; s/^Position_Y=.*/Position_Y=700/' "$work/Zorvik.ini"
e2e_open_zorvik "$work" "1000 700 117 83"
e2e_log "passed"
