#!/usr/bin/env bash
# The SDL backend alone in a real X server, without and with a window manager: no display, exact
# placement, presented pixels, the window move, the resize at the right edge, keys and typed
# text, the tooltip, the pointer's shapes, no message box of SDL's, and the clipboard.
source "$(dirname "$0")/lib.sh"
probe="$E2E_BUILD/tests/e2e/backend_probe"

# Without a display the backend refuses to start rather than draw into nothing.
if env -u DISPLAY -u WAYLAND_DISPLAY "$probe" >"$E2E_OUT/nodisplay.log" 2>&1; then
  e2e_fail "started without a display"
fi
grep -q "cannot open a display" "$E2E_OUT/nodisplay.log" || e2e_fail "no display message: $(cat "$E2E_OUT/nodisplay.log")"
if env -u DISPLAY -u WAYLAND_DISPLAY "$E2E_BUILD/zorvik" >"$E2E_OUT/zorvik-nodisplay.log" 2>&1; then
  e2e_fail "zorvik started without a display"
fi
grep -q "^zorvik: cannot open a display" "$E2E_OUT/zorvik-nodisplay.log" || e2e_fail "zorvik: $(cat "$E2E_OUT/zorvik-nodisplay.log")"

e2e_start_x

# Line number of the first line matching a pattern at or after line $3.
line_of() { awk -v from="${3:-1}" "NR >= from && /$2/ { print NR; exit }" "$1"; }

run_probe() {
  local mode=$1 log="$E2E_OUT/$1.log"
  e2e_log "--- $mode"
  e2e_spawn "$probe" >"$log" 2>&1
  local pid=$E2E_LAST_PID id
  id=$(e2e_wait_window "Zorvik")
  e2e_wait_geometry "$id" "100 120 117 83"
  sleep 0.3
  e2e_screenshot "$E2E_OUT/$mode-start.png"
  e2e_expect_pixel 110 130 A6CAF0
  e2e_expect_pixel 160 200 FFAA55
  e2e_expect_pixel 216 202 000080
  e2e_expect_pixel 217 130 000000
  xprop -id "$id" _NET_WM_NAME | grep -q '"Zorvik проба"' || e2e_fail "title: $(xprop -id "$id" _NET_WM_NAME)"
  xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || e2e_fail "not kept on top"
  xprop -id "$id" _NET_WM_ICON | grep -q "Icon (16 x 16)" || e2e_fail "no icon"

  # Buttons with their shift state, double clicks, the wheel ignored, the pointer leaving; a
  # press holds the pointer, so that motion and release outside still arrive.
  e2e_pointer_to 200 130
  xdotool click 3
  e2e_wait_line "$log" "^up 100 10 1 0$"
  grep -q "^down 100 10 1 16$" "$log" || e2e_fail "right button"
  xdotool click 4 click 5
  xdotool click --repeat 2 --delay 80 1
  e2e_wait_line "$log" "^down 100 10 0 72$"
  [ "$(grep -c "^down" "$log")" = 3 ] || e2e_fail "the wheel gave presses"
  xdotool mousedown 1
  sleep 0.2
  xdotool mousemove_relative -- 100 0
  e2e_wait_line "$log" "^move 200 10 8$"
  xdotool mouseup 1
  e2e_wait_line "$log" "^up 200 10 0 0$"
  e2e_wait_line "$log" "^leave$"

  # A slow drag by the handle: the window follows, ticks go on, and the press that started the
  # move gets no release. The move starts where the pointer is when the probe takes the press, as
  # a system move does, so the first step waits for that and then for the window manager's grab.
  e2e_pointer_to 110 140
  sleep 0.2
  xdotool mousedown 1
  e2e_wait_line "$log" "^down 10 20 0 8$"
  sleep 0.3
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove_relative -- 10 6
    sleep 0.15
  done
  sleep 0.3
  xdotool mouseup 1
  e2e_wait_geometry "$id" "200 180 117 83"
  e2e_wait_line "$log" "^moved 200 180$"
  local down tick moved
  down=$(line_of "$log" "^down 10 20 0 8$")
  tick=$(line_of "$log" "^tick" "$down")
  moved=$(line_of "$log" "^moved 200 180$" "$down")
  [ -n "$down" ] && [ -n "$tick" ] && [ "$tick" -lt "$moved" ] || e2e_fail "no tick during the move"
  sed -n "$down,\$p" "$log" | grep -q "^up " && e2e_fail "the move's press got a release"

  # A click on the middle part widens the window at its right edge and back.
  e2e_pointer_to 260 230
  xdotool click 1
  e2e_wait_geometry "$id" "200 180 448 83"
  sleep 0.3
  e2e_expect_pixel 640 260 000080
  e2e_screenshot "$E2E_OUT/$mode-wide.png"
  xdotool click 1
  e2e_wait_geometry "$id" "200 180 117 83"

  # Keys with their codes and shift state; typed text arrives in 1251.
  e2e_pointer_to 250 200
  xdotool key a
  e2e_wait_line "$log" "^char 61$"
  grep -q "^key 65 0$" "$log" || e2e_fail "key a"
  xdotool key shift+a BackSpace
  e2e_wait_line "$log" "^char 08$"
  grep -q "^key 65 1$" "$log" && grep -q "^char 41$" "$log" && grep -q "^key 8 0$" "$log" || e2e_fail "shift+a, backspace"
  # xdotool types a letter outside the keymap by changing the keymap for a moment; a client that
  # reads the event after the change back cannot tell the letter, so a few tries are allowed.
  for _ in 1 2 3 4 5; do
    xdotool type --delay 300 "ж"
    e2e_wait_for 10 grep -q "^char E6$" "$log" && break
  done
  e2e_wait_line "$log" "^char E6$"

  # A tooltip above the window, which keeps the keyboard.
  xdotool key T
  e2e_wait_line "$log" "^tooltip 250 220$"
  sleep 0.3
  e2e_expect_pixel 255 225 FFFFE1
  e2e_screenshot "$E2E_OUT/$mode-tooltip.png"
  if [ "$mode" = openbox ]; then
    [ "$(xdotool getwindowfocus)" = "$id" ] || e2e_fail "the tooltip took the focus"
  fi
  xdotool key H
  e2e_wait_line "$log" "^tooltip hidden$"
  sleep 0.3
  e2e_expect_pixel 255 225 FFAA55

  # The clipboard, both ways: to another program and back, and from another program.
  xdotool key C
  e2e_wait_line "$log" "^copied$"
  [ "$(xclip -o -selection clipboard)" = "Привет" ] || e2e_fail "clipboard to another program"
  xdotool key V
  e2e_wait_line "$log" "^clipboard CF F0 E8 E2 E5 F2$"
  printf 'Ёлка' >"$E2E_TMP/clip.txt"
  e2e_spawn xclip -quiet -loops 1 -selection clipboard "$E2E_TMP/clip.txt"
  sleep 0.3
  xdotool key V
  e2e_wait_line "$log" "^clipboard A8 EB EA E0$"

  # The pointer's shapes: SDL's system cursors, as the X server shows them.
  e2e_pointer_to 250 200
  xdotool key I
  e2e_wait_line "$log" "^pointer I$"
  e2e_wait_for 20 bash -c "python3 '$(dirname "$0")/pointer_image.py' | grep -q ' xterm$'" ||
    e2e_fail "no text cursor: $(python3 "$(dirname "$0")/pointer_image.py")"
  xdotool key R
  e2e_wait_line "$log" "^pointer R$"
  e2e_wait_for 20 bash -c "python3 '$(dirname "$0")/pointer_image.py' | grep -q ' left_ptr$'" ||
    e2e_fail "no arrow: $(python3 "$(dirname "$0")/pointer_image.py")"

  # No message box of SDL's: its X11 box draws no icon and runs in a process of its own, so the
  # backend says it has none and the class library draws the box.
  xdotool key M
  e2e_wait_line "$log" "^msgbox none$"
  e2e_window_shown "Probe: проба" && e2e_fail "SDL showed a box"
  [ -z "$(pgrep -P "$pid")" ] || e2e_fail "the probe has a child process"

  e2e_pointer_to 250 200
  xdotool key q
  e2e_wait_for 50 bash -c "! kill -0 $pid" || e2e_fail "probe did not quit"
  wait "$pid" || e2e_fail "probe exit code $?"
}

run_probe bare
e2e_start_wm
run_probe openbox
e2e_log "passed"
