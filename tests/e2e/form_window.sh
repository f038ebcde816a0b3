#!/usr/bin/env bash
# A form with a panel, a label and a speed button on the SDL backend, with openbox and without a
# window manager: placement and pixels, a click on the speed button, its hint, a drag by the
# panel with the ticks going on, and a message box.
source "$(dirname "$0")/lib.sh"
program="$E2E_BUILD/tests/e2e/form_window"
e2e_start_x

run_form() {
  local mode=$1 log="$E2E_OUT/$1.log"
  e2e_log "--- $mode"
  e2e_spawn "$program" >"$log" 2>&1
  local pid=$E2E_LAST_PID id
  id=$(e2e_wait_window "Zorvik e2e")
  e2e_wait_geometry "$id" "189 170 117 83"
  e2e_expect_pixel 191 250 A6CAF0  # the panel
  e2e_expect_pixel 240 240 73AAE8  # the tile, below its label
  e2e_screenshot "$E2E_OUT/$mode-start.png"

  # Resting on the speed button shows its hint below the pointer; a click on it is a click.
  e2e_pointer_to 250 230
  e2e_expect_pixel 253 260 FFFFE1
  e2e_screenshot "$E2E_OUT/$mode-hint.png"
  xdotool click 1
  e2e_wait_line "$log" "^click 1$"

  # A drag by a free spot of the panel moves the window; the ticks go on and see the new place.
  e2e_pointer_to 300 210
  sleep 0.3
  e2e_drag 1 100 60
  e2e_wait_geometry "$id" "289 230 117 83"
  e2e_wait_line "$log" "^tick 289 230$" 30
  e2e_screenshot "$E2E_OUT/$mode-moved.png"

  # The message box of the other button, dismissed with a click on its button.
  e2e_pointer_to 387 240
  xdotool click 1
  local box X Y WIDTH HEIGHT
  box=$(e2e_wait_window "E2E box")
  sleep 0.5
  e2e_screenshot "$E2E_OUT/$mode-msgbox.png"
  read -r X Y WIDTH HEIGHT <<<"$(e2e_geometry "$box")"
  e2e_pointer_to $((X + WIDTH / 2)) $((Y + HEIGHT - 26))
  sleep 0.2
  xdotool click 1
  e2e_wait_line "$log" "^msgbox 1$"

  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

run_form bare
e2e_start_wm
run_form openbox
e2e_log "passed"
