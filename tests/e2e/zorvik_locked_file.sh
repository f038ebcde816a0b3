#!/usr/bin/env bash
# Another process keeps a lock on the settings file: the window still comes at once with the
# file's values, and a save, which has to rewrite the file in place under that lock (it has a
# second name), waits a bounded time and then fails as any failed save does.
source "$(dirname "$0")/lib.sh"
e2e_start_x
log="$E2E_OUT/zorvik.log"
work="$E2E_TMP/work"
e2e_write_settings "$work" 'Repeat=$5'
ln "$work/Zorvik.ini" "$work/second-name"
# The holder takes the lock and becomes the sleep, so that the cleanup's kill of its PID frees
# the lock; a child of flock(1) would outlive it and keep the test's output open.
e2e_spawn bash -c 'exec 9<"$1" && flock -x 9 && exec sleep 600' holder "$work/Zorvik.ini" >/dev/null 2>&1
e2e_wait_for 50 bash -c "! flock -n '$work/Zorvik.ini' true" || e2e_fail "the lock was not taken"

e2e_start_zorvik "$work"
# Eight reads, each once waiting for the lock for 2 s, took 17 s.
e2e_wait_window "Zorvik" 30 >/dev/null
kill -TERM "$ZORVIK_PID"
e2e_wait_exit "$ZORVIK_PID" 50
status=0
wait "$ZORVIK_PID" || status=$?
[ "$status" -eq 1 ] || e2e_fail "exit status $status"
e2e_wait_line "$log" "^Zorvik: Unable to write to $work/Zorvik.ini$"
e2e_has_line "$work/Zorvik.ini" 'Repeat=$5' || e2e_fail "the file changed: $(cat "$work/Zorvik.ini")"
e2e_log "passed"
