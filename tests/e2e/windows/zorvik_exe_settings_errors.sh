#!/usr/bin/env bash
# zorvik.exe under Wine: a settings file with only [Beep] Enabled=False shows the error box before
# the window; a read-only file keeps the window open at the close, with an error box.
source "$(dirname "$0")/wine.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
mkdir -p "$work"
printf '[Beep]\r\nEnabled=False\r\n' >"$work/Zorvik.ini"

e2e_start_zorvik_exe "$work"
box=$(e2e_wait_exe_window "Ошибка загрузки настроек")
sleep 0.5
e2e_screenshot "$E2E_OUT/message-box.png"
e2e_window_shown "Zorvik" && e2e_fail "the main window is shown before the box is dismissed"
xdotool key Return
id=$(e2e_wait_window "Zorvik")
e2e_wait_geometry "$id" "189 170 117 83"
e2e_window_shown "Ошибка загрузки настроек" && e2e_fail "the box is still there"
# Wine now and then takes a window mapped as the box goes away to be at 0,0, whatever the window
# manager says, and then gives its clicks to nobody (about half the runs on an idle machine). A
# move to the same place makes the window manager tell Wine again.
xdotool windowmove "$id" 189 170
e2e_wait_geometry "$id" "189 170 117 83"

# The read-only attribute (no write permission, under Wine): the close fails, the window stays.
chmod a-w "$work/Zorvik.ini"
before=$(cat "$work/Zorvik.ini")
e2e_pointer_to 295 181
xdotool click 1
e2e_wait_box 100
sleep 0.5
e2e_screenshot "$E2E_OUT/write-error.png"
kill -0 "$ZORVIK_PID" || e2e_fail "the program ended"
[ "$(cat "$work/Zorvik.ini")" = "$before" ] || e2e_fail "the read-only file changed"
xdotool key Return
sleep 0.5
e2e_window_shown "Zorvik" || e2e_fail "the window is gone"
e2e_wait_geometry "$id" "189 170 117 83"

# Writable again: the next close goes through.
chmod u+w "$work/Zorvik.ini"
e2e_pointer_to 295 181
xdotool click 1
e2e_wait_exit "$ZORVIK_PID" 100
for line in Enabled=False Position_X=189 Position_Y=170; do
  e2e_has_line "$work/Zorvik.ini" "$line" || e2e_fail "file: $(cat "$work/Zorvik.ini")"
done
e2e_log "passed"
