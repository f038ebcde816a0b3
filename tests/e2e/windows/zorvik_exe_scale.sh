#!/usr/bin/env bash
# zorvik.exe under Wine with the prefix's dpi at 144 (LogPixels): Wine gives the per-monitor
# aware program 144 dpi for its window, so it draws at 1.5: the compact window 176 x 125 at the
# mapped 284, 255, its icon drawn at 72 pixels, tile 1 on its mapped edges, a click on it starts
# it, and the file keeps 96-dpi units. At 168 dpi the captions of the settings are whole. The
# scale is capped so that the compact window fits the screen, as on Linux, and the class icons at
# what the program draws: at 384 dpi on a 320 x 240 screen the window is at 2.5 and lies on the
# screen, and so does the error box; at an absurd 30000 dpi it is at 4, with icons of at most 192
# pixels. The prefix goes back to its default dpi at the end.
source "$(dirname "$0")/wine.sh"
set_dpi() {
  if [ "$1" = default ]; then
    bash "$E2E_ROOT/scripts/wine-run.sh" "$WINEPREFIX" reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
  else
    bash "$E2E_ROOT/scripts/wine-run.sh" "$WINEPREFIX" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  fi
  wineserver -w
}
# The program ends first: wineserver -w would wait for one that a failed step left running.
trap 'wineserver -k 2>/dev/null; set_dpi default; e2e_wine_cleanup' EXIT
e2e_start_x
e2e_start_wm
set_dpi 144
work="$E2E_TMP/work"
e2e_write_settings "$work" Sec=2

e2e_start_zorvik_exe "$work"
id=$(e2e_wait_exe_window "Zorvik")
e2e_wait_geometry "$id" "284 255 176 125"
e2e_wait_for 50 bash -c "xprop -id $id _NET_WM_ICON | grep -q 'Icon (72 x 72)'" || e2e_fail "no icon of 48 units"
# Tile 1: units 4..40, pixels 6..61 from the window's corner (floor(v * 1.5 + 1/2)).
for point in "290 261" "345 316" "290 316" "345 261"; do
  e2e_expect_pixel $point 73AAE8
done
e2e_expect_pixel 289 261 A6CAF0
e2e_expect_pixel 346 261 A6CAF0
e2e_screenshot "$E2E_OUT/compact-144.png"

e2e_pointer_to 318 288
xdotool click 1
e2e_pointer_to 700 600
sleep 1
e2e_screenshot "$E2E_OUT/running-144.png"  # GDI's text at the scale, to look at
sleep 1
e2e_expect_pixel 290 261 FFAA55

# The close button (units 106, 11) writes the corner in units.
e2e_pointer_to $((284 + 159)) $((255 + 17))
xdotool click 1
e2e_wait_exit "$ZORVIK_PID"
e2e_expect_position "$work/Zorvik.ini" 189 170

# At 168 dpi (1.75) the captions of the settings are whole: GDI's font at that size would set
# "Повторов" and "Частота" wider than their boxes, its last letters overhanging their advances.
# The last letter of each is as wide as the same letter inside it.
map() { echo $((($1 * 7 + 2) / 4)); }
set_dpi 168
e2e_start_zorvik_exe "$work"
id=$(e2e_wait_exe_window "Zorvik")
x=$(map 189) y=$(map 170)
e2e_wait_geometry "$id" "$x $y $(map 117) $(map 83)"
e2e_widen_and_expect_whole_captions "$x" "$y"
# The expanded window runs past the right of the screen, its close button with it: the next
# screen's start ends the program.
e2e_screenshot "$E2E_OUT/settings-168.png"

# The next X server replaces this one, with its window manager.
next_screen() {
  kill "${E2E_PIDS[@]}" 2>/dev/null || true
  wait "${E2E_PIDS[@]}" 2>/dev/null || true
  E2E_PIDS=()
  wineserver -k 2>/dev/null || true
  E2E_SCREEN=$1 e2e_start_x
  e2e_start_wm
}

# 384 dpi (4) on 320 x 240: 2.5 is the largest scale at which 117 x 83 units fit.
next_screen 320x240
set_dpi 384
# A file whose values cannot be read: the box that reports them, laid out for 384 dpi, is larger
# than the screen. It lies wholly on the screen all the same, its OK button within reach.
e2e_write_settings "$work" Position_X=x Position_Y=y Repeat=a Freq=b Duration=c Min=d Sec=e
e2e_start_zorvik_exe "$work"
e2e_wait_exe_window "Ошибка загрузки настроек" >/dev/null
# The system's box, too large for the screen, is closed before it is drawn and the program's own
# box of the same title takes its place: the window to read is a shown box of that title that
# lies on the screen, which the system's never does, however long the swap takes on a busy machine.
box_on_screen() {
  local id
  id=$(e2e_wait_exe_window "Ошибка загрузки настроек") || return 1
  read -r x y w h <<<"$(e2e_geometry "$id")"
  [ -n "$h" ] && ((x >= 0 && y >= 0 && x + w <= 320 && y + h <= 240)) || return 1
  box=$id
}
for ((i = 0; i < 100; i++)); do
  box_on_screen 2>/dev/null && break
  sleep 0.1
done
[ -n "${box:-}" ] || e2e_fail "no box on the screen: $(e2e_geometry "$(e2e_wait_exe_window "Ошибка загрузки настроек")")"
e2e_screenshot "$E2E_OUT/box-384-on-320x240.png"
e2e_log "the box at 384 dpi on 320 x 240: $x $y $w $h"
xdotool key --window "$box" Return
id=$(e2e_wait_exe_window "Zorvik")
e2e_wait_for 100 bash -c "xdotool getwindowgeometry $id | grep -q 'Geometry: 293x208'" ||
  e2e_fail "at 384 dpi on 320 x 240: $(xdotool getwindowgeometry "$id")"
read -r x y w h <<<"$(e2e_geometry "$id")"
((x >= 0 && y >= 0 && x + w <= 320 && y + h <= 240)) || e2e_fail "the window is not on the screen: $x $y $w $h"
e2e_screenshot "$E2E_OUT/compact-384-on-320x240.png"
# The close button, at units (106, 11) of the window.
e2e_pointer_to $((x + 265)) $((y + 28))
xdotool click 1
e2e_wait_exit "$ZORVIK_PID" 300

# 30000 dpi on 1024 x 768: 4, and no icon of the system's absurd size (the window's own is 48
# units, 192 pixels). Wine itself takes long to start a program at that dpi, and about a gigabyte
# (as it does for the minimal Win32 window): the memory is logged, not judged.
next_screen 1024x768
set_dpi 30000
e2e_start_zorvik_exe "$work"
id=$(e2e_wait_window "Zorvik" 1800)
e2e_wait_for 100 bash -c "xdotool getwindowgeometry $id | grep -q 'Geometry: 468x332'" ||
  e2e_fail "at 30000 dpi: $(xdotool getwindowgeometry "$id")"
icons=$(xprop -id "$id" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
e2e_log "icons at 30000 dpi: $icons"
for size in $(grep -o '([0-9]*' <<<"$icons" | tr -d '('); do
  ((size <= 192)) || e2e_fail "an icon of $size pixels: $icons"
done
# The largest of the processes named after it (the shell that started it is one).
rss=0
for pid in $(pgrep -f 'zorvik\.exe'); do
  kb=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  if ((${kb:-0} > rss)); then rss=$kb; fi
done
e2e_log "resident at 30000 dpi: $rss kB"
xdotool key --window "$id" alt+F4 2>/dev/null || true
kill "$ZORVIK_PID" 2>/dev/null || true
e2e_log "passed"
