#!/usr/bin/env bash
# zorvik.exe under Wine read by a UI Automation client in another process (uia_client): the
# window's tree with its control types, automation ids and Russian names; the boxes that join it
# when the settings show and leave it when they hide, a box held meanwhile answering with
# nothing (Wine turns the provider's UIA_E_ELEMENTNOTAVAILABLE into an empty answer); an element
# held past the close answering an error. The program runs on and ends as always, saved.
source "$(dirname "$0")/wine.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
out="$E2E_OUT/uia.txt"

e2e_start_zorvik_exe "$work"
id=$(e2e_wait_exe_window "Zorvik")
e2e_wait_geometry "$id" "189 170 117 83"
: >"$out"
e2e_spawn bash -c 'exec bash "$1" "$2" "$3" check Zorvik >"$4" 2>&1' _ "$E2E_ROOT/scripts/wine-run.sh" "$WINEPREFIX" \
  "$E2E_BUILD/uia_client.exe" "$out"
client=$E2E_LAST_PID

e2e_wait_line "$out" '^waiting for the settings to show' 600
e2e_pointer_to 287 212
xdotool click 1
e2e_wait_line "$out" '^waiting for the settings to hide' 300
sleep 0.6  # no double click
e2e_pointer_to 287 212
xdotool click 1
e2e_wait_line "$out" '^waiting for the close' 300
e2e_pointer_to 295 181
xdotool click 1
e2e_wait_exit "$ZORVIK_PID" 100
wait "$ZORVIK_PID" || e2e_fail "exit code $?"
e2e_wait_exit "$client" 300
wait "$client" || e2e_fail "client: exit code $?: $(cat "$out")"
[ -e "$work/Zorvik.ini" ] || e2e_fail "not saved"
sed -i 's/\r$//' "$out"  # Wine's console ends the client's lines in CR LF

tree() { sed -n "/^$1:\$/,/^[a-z]/p" "$out" | grep '^[0-9]'; }
compact=$'0 50032 MainForm Zorvik
1 50000 SpeedButton1 Таймер 1
1 50000 SpeedButton2 Таймер 2
1 50000 SpeedButton3 Таймер 3
1 50000 SpeedButton4 Таймер 4
1 50000 SetupButton Настройки
1 50000 PauseButton Пауза
1 50000 SelButton1 Закрыть
1 50020 Alert '
[ "$(tree compact)" = "$compact" ] || e2e_fail "compact tree: $(tree compact)"
[ "$(tree 'compact again')" = "$compact" ] || e2e_fail "tree after hiding: $(tree 'compact again')"
widened=$(tree widened)
for box in '1 50002 XPCheckBox1 Пищалка' '1 50004 XPEdit1 Повторов' '1 50004 XPEdit2 Частота' '1 50004 XPEdit3 Задержка' \
  '1 50004 TimerMinEdit Минуты' '1 50004 TimerSecEdit Секунды'; do
  grep -qxF "$box" <<<"$widened" || e2e_fail "no '$box' in the widened tree: $widened"
done
grep -qx 'the held box answers ""' "$out" || grep -qx 'the held box answers 0x80040201' "$out" ||
  e2e_fail "the held box: $(grep held "$out")"
grep -qx 'after the close the window answers an error' "$out" || e2e_fail "after the close: $(tail -n1 "$out")"
cat "$out" >&2
e2e_log "passed"
