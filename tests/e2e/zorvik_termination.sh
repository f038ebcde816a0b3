#!/usr/bin/env bash
# The system's requests to end: SIGTERM with a file that cannot be written ends at once with the
# error on standard error and a failing status; SIGTERM in the middle of a long alarm, or of the
# longest one there is, ends the alarm at once and saves; SIGHUP saves; the X server going away
# ends the program cleanly, saved; and going away while the program closes its window ends it at
# once, saved.
source "$(dirname "$0")/lib.sh"
e2e_start_x
xvfb=$E2E_LAST_PID
log="$E2E_OUT/zorvik.log"
export SDL_AUDIODRIVER=dummy

# Writes a settings file whose numbers are hexadecimal: the load turns them into decimal texts,
# so a file that holds decimal ones has been saved.
settings() { e2e_write_settings "$1" Enabled=True "Repeat=$2"; }

# Waits up to $2 tenths for process $1 to end and sets status to its exit status.
end_status() {
  e2e_wait_exit "$1" "$2"
  status=0
  wait "$1" || status=$?
}

# A file that cannot be written (a folder in its place; the tests run as root, whom a read-only
# file does not stop): no box waits for a person, the program ends at once.
work="$E2E_TMP/unwritable"
mkdir -p "$work/Zorvik.ini"
e2e_start_zorvik "$work"
e2e_wait_window "Zorvik" >/dev/null
kill -TERM "$ZORVIK_PID"
end_status "$ZORVIK_PID" 10
[ "$status" -ne 0 ] || e2e_fail "exit status 0 after a failed save"
[ "$status" -lt 128 ] || e2e_fail "ended by a signal ($status)"
e2e_wait_line "$log" "^Zorvik: Unable to write to $work/Zorvik.ini$"

# The alarm's thread shows that the pattern has begun.
wait_alarm() {
  e2e_wait_for 50 bash -c "[ \$(ls /proc/$1/task | wc -l) -gt 1 ]" || e2e_fail "no alarm"
}

# SIGTERM during a pattern of 1000 beeps (83 s).
work="$E2E_TMP/alarm"
settings "$work" '$3E8'
e2e_start_zorvik "$work"
e2e_wait_window "Zorvik" >/dev/null
e2e_pointer_to 211 192
xdotool click 1
wait_alarm "$ZORVIK_PID"
sleep 0.3
kill -TERM "$ZORVIK_PID"
end_status "$ZORVIK_PID" 10
[ "$status" -eq 0 ] || e2e_fail "exit status $status"
e2e_has_line "$work/Zorvik.ini" Repeat=1000 || e2e_fail "not saved: $(cat "$work/Zorvik.ini")"

# SIGTERM during a pattern of 2147483647 beeps, the largest there is: the pattern is cut at once.
work="$E2E_TMP/endless"
settings "$work" '$7FFFFFFF'
e2e_start_zorvik "$work"
e2e_wait_window "Zorvik" >/dev/null
e2e_pointer_to 211 192
xdotool click 1
wait_alarm "$ZORVIK_PID"
sleep 3
kill -TERM "$ZORVIK_PID"
end_status "$ZORVIK_PID" 10
[ "$status" -eq 0 ] || e2e_fail "exit status $status"
e2e_has_line "$work/Zorvik.ini" Repeat=2147483647 || e2e_fail "not saved: $(cat "$work/Zorvik.ini")"

# SIGHUP: the terminal that started the program was closed.
work="$E2E_TMP/hangup"
settings "$work" '$3'
e2e_start_zorvik "$work"
e2e_wait_window "Zorvik" >/dev/null
kill -HUP "$ZORVIK_PID"
end_status "$ZORVIK_PID" 10
[ "$status" -eq 0 ] || e2e_fail "exit status $status"
e2e_has_line "$work/Zorvik.ini" Repeat=3 || e2e_fail "not saved: $(cat "$work/Zorvik.ini")"

# The X server goes away, as at the end of a session.
work="$E2E_TMP/display"
settings "$work" '$3'
: >"$log"
e2e_start_zorvik "$work"
e2e_wait_window "Zorvik" >/dev/null
sleep 0.5
kill -TERM "$xvfb"
end_status "$ZORVIK_PID" 50
[ "$status" -eq 0 ] || e2e_fail "exit status $status: $(cat "$log")"
e2e_has_line "$work/Zorvik.ini" Repeat=3 || e2e_fail "not saved: $(cat "$work/Zorvik.ini")"
[ ! -s "$log" ] || e2e_fail "output: $(cat "$log")"

# The session ends while the program is closing: the X server stops answering when the program
# has saved and hides its window, then goes away. Xlib would wait for its answer for ever.
e2e_start_x
xvfb=$E2E_LAST_PID
work="$E2E_TMP/display-closing"
settings "$work" '$3'
: >"$log"
e2e_start_zorvik "$work"
e2e_wait_window "Zorvik" >/dev/null
kill -STOP "$xvfb"
kill -TERM "$ZORVIK_PID"
e2e_wait_for 50 e2e_has_line "$work/Zorvik.ini" Repeat=3 || e2e_fail "not saved: $(cat "$work/Zorvik.ini")"
sleep 0.3
kill -KILL "$xvfb"
end_status "$ZORVIK_PID" 50
[ "$status" -eq 1 ] || e2e_fail "exit status $status: $(cat "$log")"
e2e_has_line "$log" "zorvik: the display went away while a window was being shown or closed" ||
  e2e_fail "output: $(cat "$log")"
e2e_log "passed"
