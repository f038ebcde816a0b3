#!/usr/bin/env bash
# zorvik.exe under Wine: the settings glyph is drawn by GDI where GDI has a face named
# "Wingdings 3", else by the program itself. Wine has no such font: a font substitute in the
# registry gives one by that name for the second start, and the button's pixels change.
source "$(dirname "$0")/wine.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
e2e_write_settings "$work"
substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
reg() { bash "$E2E_ROOT/scripts/wine-run.sh" "$WINEPREFIX" reg "$@" >>"$E2E_OUT/reg.log" 2>&1; }
# The prefix is shared with the other tests: the substitute goes with this one.
trap 'reg delete "$substitutes" /v "Wingdings 3" /f || true; e2e_wine_cleanup' EXIT

# Starts the program, takes the settings button (29 x 21 at 273,202) into $1, and closes.
button() {
  e2e_start_zorvik_exe "$work"
  id=$(e2e_wait_exe_window "Zorvik")
  xdotool windowmove "$id" 189 170
  e2e_wait_geometry "$id" "189 170 117 83"
  e2e_pointer_to 250 160
  sleep 1
  e2e_screenshot "$E2E_TMP/screen.png"
  convert "$E2E_TMP/screen.png" -crop 29x21+273+202 +repage "$1"
  e2e_pointer_to 295 181
  xdotool click 1
  e2e_wait_exit "$ZORVIK_PID" 100
}

button "$E2E_OUT/own-glyph.png"
white=$(e2e_count_pixels "$E2E_OUT/own-glyph.png" 0 0 29 21 FFFFFF)
[ "$white" -ge 20 ] || e2e_fail "no white triangle on the button: $white white pixels"
reg add "$substitutes" /v "Wingdings 3" /t REG_SZ /d "Liberation Sans" /f || e2e_fail "reg add: $(cat "$E2E_OUT/reg.log")"
button "$E2E_OUT/gdi-glyph.png"
differ=$(compare -metric AE "$E2E_OUT/own-glyph.png" "$E2E_OUT/gdi-glyph.png" null: 2>&1) || true
e2e_log "$differ pixels differ"
[ "$differ" -gt 0 ] || e2e_fail "the glyph is the program's own with a face named Wingdings 3"
e2e_log "passed"
