#!/usr/bin/env bash
# The pointer over the real window: a text cursor over a number box, the arrow beside it and
# over the box's 2-pixel edge under its frame. The
# settings report and the error report are windows of the program itself: Enter answers them,
# and a killed program leaves no box behind.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm
image="$(cd "$(dirname "$0")" && pwd)/pointer_image.py"
pointer() { python3 "$image"; }
# Waits until the pointer's image has the name $1.
pointer_is() { e2e_wait_for 20 bash -c "python3 '$image' | grep -q ' $1\$'"; }
work="$E2E_TMP/work"

e2e_open_zorvik "$work"
e2e_pointer_to 287 212
xdotool click 1
e2e_wait_geometry "$id" "189 170 448 83"
e2e_pointer_to $((189 + 326 + 25)) $((170 + 56 + 9))   # TimerMinEdit
pointer_is xterm || e2e_fail "over a number box: $(pointer)"
e2e_pointer_to $((189 + 326 + 1)) $((170 + 56 + 9))    # its edge
pointer_is left_ptr || e2e_fail "over the box's edge: $(pointer)"
e2e_pointer_to $((189 + 326 + 2)) $((170 + 56 + 9))    # the first column inside it
pointer_is xterm || e2e_fail "inside the box's edge: $(pointer)"
e2e_pointer_to $((189 + 326 + 25)) $((170 + 56 + 20))  # its bottom edge
pointer_is left_ptr || e2e_fail "over the box's bottom edge: $(pointer)"
e2e_pointer_to 271 195                                  # a free spot of the panel
pointer_is left_ptr || e2e_fail "beside it: $(pointer)"
e2e_pointer_to $((189 + 198 + 25)) $((170 + 56 + 9))   # XPEdit2
pointer_is xterm || e2e_fail "over XPEdit2: $(pointer)"
e2e_pointer_to $((189 + 436)) $((170 + 10))
xdotool click 1
e2e_wait_exit "$ZORVIK_PID"

# The settings report, answered with Enter before the window shows.
printf '[Timer]\r\nMin=abc\r\n' >"$work/Zorvik.ini"
e2e_start_zorvik "$work"
e2e_wait_window "Ошибка загрузки настроек" >/dev/null
sleep 0.5
e2e_screenshot "$E2E_OUT/settings-box.png"
e2e_window_shown "Zorvik" && e2e_fail "the main window is shown before the box is answered"
xdotool key Return
id=$(e2e_wait_window "Zorvik")
e2e_window_shown "Ошибка загрузки настроек" && e2e_fail "the box is still there"
kill "$ZORVIK_PID"
e2e_wait_exit "$ZORVIK_PID"

# The error report of a close that cannot write, with its icon; killed while it is up, the
# program takes it along.
e2e_close_unwritable "$work"
e2e_screenshot "$E2E_OUT/error-box.png"
read -r X Y WIDTH HEIGHT <<<"$(e2e_geometry "$box")"
# The sign's red disc left of the text.
red=$(convert "$E2E_OUT/error-box.png" -crop "60x${HEIGHT}+${X}+${Y}" +repage -fx "(r>0.55 && g<0.4 && b<0.4) ? 1 : 0" \
  -format "%[fx:round(mean*w*h)]" info:)
[ "$red" -ge 300 ] || e2e_fail "no error sign in the box: $red red pixels"
pgrep -P "$ZORVIK_PID" >/dev/null && e2e_fail "the program runs a child process for the box"
kill -KILL "$ZORVIK_PID"
e2e_wait_exit "$ZORVIK_PID"
e2e_wait_for 30 bash -c '! xwininfo -root -tree | grep -q "\"Zorvik\""' || e2e_fail "a box outlived the program"
e2e_log "passed"
