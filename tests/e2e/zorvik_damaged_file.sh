#!/usr/bin/env bash
# A damaged settings file: one message box before the window shows; once it is dismissed the
# window comes up with the fallbacks, which the close writes back.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
mkdir -p "$work"
printf '[Beep]\r\nEnabled=False\r\n[Timer]\r\nMin=abc\r\n' >"$work/Zorvik.ini"

e2e_start_zorvik "$work"
box=$(e2e_wait_window "Ошибка загрузки настроек")
sleep 0.5
e2e_screenshot "$E2E_OUT/message-box.png"
e2e_window_shown "Zorvik" && e2e_fail "the main window is shown before the box is dismissed"
read -r X Y WIDTH HEIGHT <<<"$(e2e_geometry "$box")"
e2e_log "message box at $X $Y $WIDTH $HEIGHT"
e2e_pointer_to $((X + WIDTH / 2)) $((Y + HEIGHT - 26))
sleep 0.2
xdotool click 1

id=$(e2e_wait_window "Zorvik")
e2e_wait_geometry "$id" "189 170 117 83"
e2e_window_shown "Ошибка загрузки настроек" && e2e_fail "the box is still there"
e2e_expect_pixel 211 230 73AAE8

e2e_pointer_to 295 181
xdotool click 1
e2e_wait_exit "$ZORVIK_PID"
e2e_has_line "$work/Zorvik.ini" Enabled=False && e2e_has_line "$work/Zorvik.ini" Min=10 &&
  e2e_has_line "$work/Zorvik.ini" Freq=2600 ||
  e2e_fail "file: $(cat "$work/Zorvik.ini")"
e2e_log "passed"
