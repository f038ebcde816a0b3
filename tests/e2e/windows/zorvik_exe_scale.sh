#!/usr/bin/env bash
# zorvik.exe under Wine with the prefix's dpi at 144 (LogPixels): Wine gives the per-monitor
# aware program 144 dpi for its window, so it draws at 1.5: the compact window 176 x 125 at the
# mapped 284, 255, its icon drawn at 72 pixels, tile 1 on its mapped edges, a click on it starts it, and the file keeps
# 96-dpi units. The prefix goes back to its default dpi at the end.
source "$(dirname "$0")/wine.sh"
set_dpi() {
  if [ "$1" = default ]; then
    bash "$E2E_ROOT/scripts/wine-run.sh" "$WINEPREFIX" reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
  else
    bash "$E2E_ROOT/scripts/wine-run.sh" "$WINEPREFIX" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  fi
  wineserver -w
}
trap 'set_dpi default; e2e_wine_cleanup' EXIT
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
e2e_log "passed"
