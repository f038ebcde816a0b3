#!/usr/bin/env bash
# zorvik.exe under Wine with openbox, without a settings file: the compact window at 189, 170,
# kept on top, in the taskbar with its title and icon, in the program's colours; the settings
# button widens it and back, its boxes take keys and the clipboard; a drag on the panel moves it
# through the system's move; the close button writes the file the Windows way.
source "$(dirname "$0")/wine.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"

e2e_start_zorvik_exe "$work"
id=$(e2e_wait_exe_window "Zorvik")
e2e_wait_geometry "$id" "189 170 117 83"
# Wine sets the window's properties as the program sends them, some after the window shows.
e2e_wait_for 50 bash -c "xprop -id $id _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" || e2e_fail "not kept on top"
e2e_wait_for 50 bash -c "xprop -id $id _NET_WM_ICON | grep -q 'Icon (48 x 48)'" || e2e_fail "no 48-pixel icon"
xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR && e2e_fail "not in the taskbar"
[ "$(xprop -id "$id" _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "Zorvik"' ] || e2e_fail "title: $(xprop -id "$id" _NET_WM_NAME)"
[ -e "$work/Zorvik.ini" ] && e2e_fail "the file was written at start"

e2e_expect_compact_window
e2e_screenshot "$E2E_OUT/compact.png"

# Resting on the settings button shows its hint above the window, without taking the keyboard.
e2e_pointer_to 287 212
sleep 0.2
e2e_pointer_to 288 213
for ((i = 0; i < 50; i++)); do
  hint=$(xwininfo -root -tree 2>/dev/null | awk '/"zorvik.exe"/ && /no name/ && !/1x1/ && !found { print $1; found = 1 }') || true
  [ -n "$hint" ] && xwininfo -id "$hint" | grep -q IsViewable && break
  hint=
  sleep 0.1
done
[ -n "$hint" ] || e2e_fail "no hint"
read -r X Y WIDTH HEIGHT <<<"$(e2e_geometry "$hint")"
e2e_expect_pixel $((X + 2)) $((Y + HEIGHT / 2)) FFFFE1
[ "$(xdotool getwindowfocus)" != "$((hint))" ] || e2e_fail "the hint took the keyboard"
e2e_screenshot "$E2E_OUT/hint.png"

# The settings button widens the window at its right edge, and back.
e2e_pointer_to 287 212
xdotool click 1
e2e_wait_geometry "$id" "189 170 448 83"
e2e_expect_pixel 636 200 000000     # the outline at the new right edge
e2e_expect_pixel 618 174 000080     # the close button in the top right corner
e2e_expect_pixel 328 236 FFFFFF     # an edit box's white frame
e2e_screenshot "$E2E_OUT/expanded.png"

# Keys and the clipboard: the seconds typed, the minutes pasted from another program.
e2e_pointer_to $((189 + 410)) $((170 + 66))
xdotool click 1
sleep 0.3
xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace 7
e2e_spawn bash -c 'printf 4 | exec xclip -selection clipboard -quiet'
e2e_pointer_to $((189 + 351)) $((170 + 66))
xdotool click 1
sleep 0.3
xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace ctrl+v
sleep 0.5
e2e_pointer_to 287 212
xdotool click 1
e2e_wait_geometry "$id" "189 170 117 83"

# A drag on a free spot of the panel.
e2e_pointer_to 271 195
e2e_drag 1 100 60
e2e_wait_geometry "$id" "289 230 117 83"
e2e_expect_pixel 289 230 000000

# The close button saves and ends the program.
e2e_pointer_to 395 241
xdotool click 1
e2e_wait_exit "$ZORVIK_PID" 100
wait "$ZORVIK_PID" || e2e_fail "exit code $?"
file="$work/Zorvik.ini"
[ "$(grep -c $'\r$' "$file")" = "$(wc -l <"$file")" ] || e2e_fail "not every line ends in CR LF: $(od -c "$file" | head)"
[ "$(grep -c '^\[' "$file")" = 3 ] || e2e_fail "not three sections: $(cat "$file")"
[ "$(grep -c '=' "$file")" = 8 ] || e2e_fail "not eight keys: $(cat "$file")"
expected=$'[Application]\nPosition_X=289\nPosition_Y=230\n[Beep]\nEnabled=True\nRepeat=3\nFreq=2600\nDuration=50\n[Timer]\nMin=4\nSec=7'
[ "$(tr -d '\r' <"$file" | grep -v '^$')" = "$expected" ] || e2e_fail "file: $(cat "$file")"
e2e_log "passed"
