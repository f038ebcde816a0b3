#!/usr/bin/env bash
# On screens whose Xft.dpi is 120, 144 and 192 Zorvik draws at 1.25, 1.5 and 2: the window at
# the mapped place and size (146 x 104, 176 x 125, 234 x 166), a tile on its mapped edges, a
# click on a tile starts it, a drag moves the window, the icon is drawn at 48 units, and the
# settings file keeps 96-dpi units. At 168 (1.75) the captions of the settings are whole.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm

# An edge at v units is at floor(v q / 4 + 1/2) pixels; pixel d belongs to floor((4 d + 1) / q).
map() { echo $((($1 * q + 2) / 4)); }
unmap() { echo $(((4 * $1 + 1) / q)); }

for c in "120 5 146 104" "144 6 176 125" "192 8 234 166"; do
  read -r dpi q w h <<<"$c"
  echo "Xft.dpi: $dpi" | xrdb -merge
  work="$E2E_TMP/work$dpi"
  e2e_write_settings "$work" Sec=2
  x=$(map 189) y=$(map 170)
  e2e_open_zorvik "$work" "$x $y $w $h"
  icon=$(xprop -id "$id" _NET_WM_ICON)  # whole, before grep: grep -q would cut xprop's output short
  grep -q "Icon ($(map 48) x $(map 48))" <<<"$icon" || e2e_fail "Xft.dpi $dpi: no icon of 48 units"
  e2e_pointer_to 900 700
  # Tile 1 takes the units 4..40, its mapped pixels from the window's corner; sky beside it.
  l=$((x + $(map 4))) t=$((y + $(map 4))) r=$((x + $(map 41))) b=$((y + $(map 41)))
  for point in "$l $t" "$((r - 1)) $((b - 1))" "$l $((b - 1))" "$((r - 1)) $t"; do
    e2e_expect_pixel $point 73AAE8
  done
  e2e_expect_pixel $((l - 1)) $t A6CAF0
  e2e_expect_pixel $r $t A6CAF0
  e2e_expect_pixel $x $y 000000   # the outline
  e2e_screenshot "$E2E_OUT/compact-$dpi.png"
  convert "$E2E_OUT/compact-$dpi.png" -crop "${w}x${h}+$x+$y" +repage "$E2E_OUT/window-$dpi.png"

  # A click on tile 1 at its place on the screen starts it: two seconds later it is orange.
  e2e_pointer_to $(((l + r) / 2)) $(((t + b) / 2))
  xdotool click 1
  e2e_pointer_to 900 700
  sleep 2
  e2e_expect_pixel $l $t FFAA55
  e2e_expect_pixel $((x + $(map 44))) $t 73AAE8   # tile 2 stays blue

  # A drag by the panel between the tiles and the buttons moves the window on the screen.
  e2e_pointer_to $((x + $(map 82))) $((y + $(map 25)))
  e2e_drag 1 100 60
  e2e_wait_geometry "$id" "$((x + 100)) $((y + 60)) $w $h"

  # The close button writes the corner in units: the unit that holds the screen's corner.
  e2e_pointer_to $((x + 100 + $(map 106))) $((y + 60 + $(map 11)))
  xdotool click 1
  e2e_wait_exit "$ZORVIK_PID"
  ux=$(unmap $((x + 100))) uy=$(unmap $((y + 60)))
  e2e_expect_position "$work/Zorvik.ini" "$ux" "$uy" "Xft.dpi $dpi"

  # Started again, the window comes back at that corner mapped.
  e2e_open_zorvik "$work" "$(map "$ux") $(map "$uy") $w $h"
  kill "$ZORVIK_PID"
  e2e_wait_exit "$ZORVIK_PID"
  e2e_log "Xft.dpi $dpi passed"
done

# At 168 dpi the font at 1.75 times its size would set "Повторов" and "Частота" wider than their
# boxes: the last letter of each is as wide as the same letter inside it.
q=7
echo "Xft.dpi: 168" | xrdb -merge
work="$E2E_TMP/work168"
e2e_write_settings "$work"
x=$(map 189) y=$(map 170)
e2e_open_zorvik "$work" "$x $y $(map 117) $(map 83)"
e2e_widen_and_expect_whole_captions "$x" "$y"
e2e_screenshot "$E2E_OUT/settings-168.png"
kill "$ZORVIK_PID"
e2e_wait_exit "$ZORVIK_PID"
e2e_log "passed"
