#!/usr/bin/env bash
# A screen reader finds and drives Zorvik through AT-SPI, on a private session bus with its
# accessibility bus. Without assistive technology nothing of ATK, GLib or atk-bridge is loaded;
# switched on while Zorvik runs, Zorvik appears without a restart, and the client
# (atspi_client.py) reads its tree, presses a tile and sees it count, hears the alarm's
# announcement, types into the boxes, toggles the switch, and closes it; the file keeps what
# was typed. Switched on before start, it is found at once.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_a11y_session
work="$E2E_TMP/work"
e2e_write_settings "$work" Sec=3

maps_have() { grep -qE "$2" "/proc/$1/maps"; }
atk_libraries='libatk-1\.0|libatk-bridge|libglib-2\.0|libgobject|libatspi|zorvik-atk'

e2e_open_zorvik "$work"
sleep 0.5
if maps_have "$ZORVIK_PID" "$atk_libraries"; then
  e2e_fail "loaded without assistive technology: $(grep -oE "[^/ ]*($atk_libraries)[^/ ]*" "/proc/$ZORVIK_PID/maps" | sort -u | tr '\n' ' ')"
fi

e2e_set_at true
e2e_wait_for 50 maps_have "$ZORVIK_PID" 'libatk-bridge' || e2e_fail "the bridge did not start once assistive technology was on"
/usr/bin/python3 "$(dirname "$0")/atspi_client.py" "$ZORVIK_PID" "$E2E_OUT" >"$E2E_OUT/client.log" 2>&1 ||
  { cat "$E2E_OUT/client.log" >&2; e2e_fail "the client failed"; }
cat "$E2E_OUT/client.log" >&2
e2e_wait_exit "$ZORVIK_PID" 50
wait "$ZORVIK_PID" || e2e_fail "zorvik ended with status $?"
for line in "Min=7" "Sec=30" "Position_X=189"; do
  e2e_has_line "$work/Zorvik.ini" "$line" || e2e_fail "the file lacks $line: $(tr '\r\n' '  ' <"$work/Zorvik.ini")"
done
grep -qxE "Enabled=True.?" "$work/Zorvik.ini" || e2e_fail "the switch was not saved on"

# Already on at start: the bridge comes up with the window.
e2e_write_settings "$work"
e2e_open_zorvik "$work"
e2e_wait_for 50 maps_have "$ZORVIK_PID" 'libatk-bridge' || e2e_fail "the bridge did not start with assistive technology on"
# And NO_AT_BRIDGE=1 keeps it away all the same.
kill "$ZORVIK_PID"
e2e_wait_exit "$ZORVIK_PID"
NO_AT_BRIDGE=1 e2e_open_zorvik "$work"
sleep 1
if maps_have "$ZORVIK_PID" "$atk_libraries"; then e2e_fail "NO_AT_BRIDGE=1 was not honoured"; fi
e2e_log "passed"
