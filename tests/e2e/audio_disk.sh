#!/usr/bin/env bash
# Tones through SDL's disk audio driver: the alarm's default pattern, and a pattern with a
# frequency that cannot be played and a negative duration, checked from the samples.
source "$(dirname "$0")/lib.sh"
e2e_start_x

play() {
  local out=$1
  shift
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out" "$E2E_BUILD/tests/e2e/tone_pattern" "$@" ||
    e2e_fail "tone_pattern $*"
}

# The disk driver writes in real time: a machine that stalls the player for longer than the
# 20 ms it keeps queued inserts silence. Such a run is played again, up to three times.
check() {
  local name=$1 pattern=$2 expect=$3
  for attempt in 1 2 3; do
    play "$E2E_OUT/$name.raw" $pattern
    if "$E2E_BUILD/tests/e2e/tone_check" "$E2E_OUT/$name.raw" $expect; then return 0; fi
    e2e_log "$name: attempt $attempt did not match"
  done
  e2e_fail "$name"
}

check default "" "2600 50 33 3"
# 30000 Hz lies above the highest frequency of the device: 50 ms of silence, then the pause.
check unplayable "2600 50 33 30000 50 33 2600 50 33 2600 -20 0" "2600 50 116 2 33"
e2e_log "passed"
