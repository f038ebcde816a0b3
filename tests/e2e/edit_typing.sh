#!/usr/bin/env bash
# Two edit boxes with the main window's settings on the SDL backend under openbox: the frame's
# pixels, a click that focuses and places the caret, typing up to the limit, select all,
# Backspace, Tab with its selection, a drag and a double click that select, and the clipboard
# both ways with another program (Cyrillic included).
source "$(dirname "$0")/lib.sh"
program="$E2E_BUILD/tests/e2e/edit_typing"
e2e_start_x
e2e_start_wm

log="$E2E_OUT/edit.log"
e2e_spawn "$program" >"$log" 2>&1
id=$(e2e_wait_window "Zorvik edit e2e")
e2e_wait_geometry "$id" "200 180 130 41"
# Edit1 lies at (210, 190), Edit2 at (270, 190), each 50 x 21.
e2e_expect_pixel 205 200 A6CAF0  # the panel
e2e_expect_pixel 212 200 FFFFFF  # the third white ring of Edit1
e2e_expect_pixel 213 200 D3E4F8  # the fill ring
e2e_screenshot "$E2E_OUT/start.png"

# A click puts the focus and the caret into Edit2; typing stops at five characters.
e2e_pointer_to 290 200
xdotool click 1
sleep 0.3
xdotool type --delay 100 "123"
e2e_wait_line "$log" "^change Edit2 \[123\]$"
xdotool type --delay 100 "4567"
e2e_wait_line "$log" "^change Edit2 \[12345\]$"
sleep 0.5
grep -q "123456" "$log" && e2e_fail "typing went past the limit"
e2e_screenshot "$E2E_OUT/typed.png"

# Ctrl+A and a character replace everything; Backspace takes one character away.
xdotool key ctrl+a
xdotool type --delay 100 "26"
e2e_wait_line "$log" "^change Edit2 \[26\]$"
xdotool key BackSpace
e2e_wait_line "$log" "^change Edit2 \[2\]$"
xdotool type --delay 100 "600"
e2e_wait_line "$log" "^change Edit2 \[2600\]$"

# A drag across the text selects it; Ctrl+C gives it to other programs.
e2e_pointer_to 274 200
e2e_drag 1 40 0
xdotool key ctrl+c
e2e_wait_for 30 bash -c '[ "$(xclip -o -selection clipboard)" = 2600 ]' || e2e_fail "the dragged selection was not copied"

# Text from another program, Cyrillic included, pasted into Edit1 after a click there.
printf 'Ёлка' >"$E2E_TMP/clip.txt"
e2e_spawn xclip -quiet -loops 1 -selection clipboard "$E2E_TMP/clip.txt"
sleep 0.3
e2e_pointer_to 230 200
xdotool click 1
sleep 0.3
xdotool key ctrl+v
e2e_wait_line "$log" "^change Edit1 \[Ёлка\]$"

# A double click selects the word; typing replaces it. The click that focused Edit1 lies at the
# same spot: past the double-click time it cannot pair with the first press of this one.
sleep 0.6
xdotool click --repeat 2 --delay 80 1
sleep 0.3
xdotool type --delay 100 "5"
e2e_wait_line "$log" "^change Edit1 \[5\]$"

# Tab moves to Edit2 and selects all of it, so typing replaces its text.
xdotool key Tab
sleep 0.3
xdotool type --delay 100 "7"
e2e_wait_line "$log" "^change Edit2 \[7\]$"
sleep 0.6
e2e_screenshot "$E2E_OUT/end.png"
e2e_log "passed"
