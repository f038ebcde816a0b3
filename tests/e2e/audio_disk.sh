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

play "$E2E_OUT/default.raw"
"$E2E_BUILD/tests/e2e/tone_check" "$E2E_OUT/default.raw" 2600 50 33 3 || e2e_fail "default pattern"

# 30000 Hz lies above the highest frequency of the device: 50 ms of silence, then the pause.
play "$E2E_OUT/unplayable.raw" 2600 50 33 30000 50 33 2600 50 33 2600 -20 0
"$E2E_BUILD/tests/e2e/tone_check" "$E2E_OUT/unplayable.raw" 2600 50 116 2 33 || e2e_fail "unplayable frequency"
e2e_log "passed"
