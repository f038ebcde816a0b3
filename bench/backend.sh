#!/usr/bin/env bash
# Startup time, memory and idle wake-ups of the SDL backend against a minimal SDL2 program with
# the same hints, in one private X server with openbox: bash bench/backend.sh BUILD_DIR [RUNS]
# For each program: milliseconds from exec to the first presented frame (median and fastest of
# RUNS starts),
# resident memory and threads after 2 s, and wake-ups a second (voluntary context switches of
# all threads) over 10 s idle with its 1000 ms tick.
source "$(dirname "$0")/../tests/e2e/lib.sh"
runs=${2:-7}
e2e_start_x
e2e_start_wm

# Prints the median of its arguments.
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# Sum of the voluntary context switches of every thread of a process.
switches() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }

measure() {
  local name=$1 program=$2 out="$E2E_TMP/$1.out" times=() pid start frame
  for ((r = 0; r < runs; r++)); do
    : >"$out"
    start=$(date +%s%N)
    "$program" >"$out" 2>>"$E2E_OUT/$name.err" &
    pid=$!
    E2E_PIDS+=("$pid")
    e2e_wait_for 100 grep -q "^first-frame" "$out" || e2e_fail "$name shows no frame"
    frame=$(awk '/^first-frame/ { print $2 }' "$out")
    times+=($(((frame - start) / 1000)))
    if ((r < runs - 1)); then
      kill "$pid"
      wait "$pid" 2>/dev/null || true
      sleep 0.3
    fi
  done
  sleep 2
  local rss threads before after
  rss=$(awk '/^VmRSS/ { print $2 }' /proc/"$pid"/status)
  threads=$(ls /proc/"$pid"/task | wc -l)
  before=$(switches "$pid")
  sleep 10
  after=$(switches "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  local ms fastest
  ms=$(median "${times[@]}")
  fastest=$(printf '%s\n' "${times[@]}" | sort -n | head -n1)
  printf '%-22s %8.1f ms %8.1f ms %8.1f MB %4d %8.1f /s\n' "$name" "$(bc -l <<<"$ms / 1000")" \
    "$(bc -l <<<"$fastest / 1000")" "$(bc -l <<<"$rss / 1024")" "$threads" "$(bc -l <<<"($after - $before) / 10")"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-22s %11s %11s %11s %4s %10s\n' program "1st frame" fastest RSS thr "wake-ups"
measure "SDL2 minimal" "$E2E_BUILD/bench/bench_sdl_minimal"
measure "backend window" "$E2E_BUILD/bench/bench_backend_window"
measure "form (test program)" "$E2E_BUILD/bench/bench_form_window"
