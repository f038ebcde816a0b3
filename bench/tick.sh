#!/usr/bin/env bash
# Tick accuracy of TTimer on the SDL2 backend, in a private X server with openbox:
#   bash bench/tick.sh BUILD_DIR [COUNT100 [COUNT1000]]
# Runs bench_tick (600 ticks of 100 ms, then 60 ticks of 1000 ms, about 2 minutes by default)
# and prints its report; the X server and the window manager end with the script.
source "$(dirname "$0")/../tests/e2e/lib.sh"
program="$E2E_BUILD/bench/bench_tick"
[ -x "$program" ] || e2e_fail "no $program; build it with: cmake --build $E2E_BUILD --target bench_tick"
e2e_start_x
e2e_start_wm
e2e_log "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
"$program" "${@:2}"
