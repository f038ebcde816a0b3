#!/usr/bin/env bash
# An alarm of a long duration is made as it plays: two seconds into a beep of 10,000,000 ms
# (2.8 hours) or of the longest, 2147483647 ms (24.8 days), the program holds no more memory than
# before the alarm, and no error has come up.
source "$(dirname "$0")/lib.sh"
e2e_start_x
export SDL_AUDIODRIVER=dummy

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

for duration in 10000000 2147483647; do
  work="$E2E_TMP/$duration"
  e2e_write_settings "$work" Enabled=True Duration="$duration"
  e2e_start_zorvik "$work"
  e2e_wait_window "Zorvik" >/dev/null
  sleep 1
  before=$(rss_kib "$ZORVIK_PID")
  e2e_pointer_to 211 192
  xdotool click 1
  # The alarm's thread shows that the pattern has begun.
  e2e_wait_for 50 bash -c "[ \$(ls /proc/$ZORVIK_PID/task | wc -l) -gt 1 ]" || e2e_fail "no alarm"
  sleep 2
  kill -0 "$ZORVIK_PID" || e2e_fail "the program ended: $(cat "$E2E_OUT/zorvik.log")"
  during=$(rss_kib "$ZORVIK_PID")
  e2e_log "Duration=$duration: $before KiB resident before the alarm, $during KiB two seconds into it"
  [ $((during - before)) -le 2048 ] || e2e_fail "the alarm took $((during - before)) KiB"
  windows=$(xwininfo -root -tree | grep -c '"Zorvik"')
  [ "$windows" -eq 1 ] || e2e_fail "$windows windows named Zorvik: an error box?"

  kill -TERM "$ZORVIK_PID"
  e2e_wait_exit "$ZORVIK_PID" 10
  wait "$ZORVIK_PID" || e2e_fail "exit status $?"
  e2e_has_line "$work/Zorvik.ini" "Duration=$duration" || e2e_fail "file: $(cat "$work/Zorvik.ini")"
done
e2e_log "passed"
