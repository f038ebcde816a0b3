#!/usr/bin/env bash
# zorvik.exe against a minimal Win32 program with the same window and 1000 ms timer, one after
# the other under Wine in a private X server with openbox: bash bench/windows.sh WINDOWS_BUILD_DIR
# (after scripts/build-windows.sh). For each: milliseconds from exec to the window mapped on the X
# server, resident memory and threads after 3 s, and wake-ups a second (voluntary context
# switches of all its threads, and of the wineserver) over 10 s idle.
source "$(dirname "$0")/../tests/e2e/windows/wine.sh"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
e2e_start_x
e2e_start_wm

switches() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }

# The prefix is made, and the wineserver started and kept, before the first measurement; each
# program runs once before it is measured, so that both find Wine's own processes running.
bash "$E2E_ROOT/scripts/wine-run.sh" "$WINEPREFIX" cmd.exe /c exit 0 >/dev/null 2>&1
wineserver -w
wineserver -p
server=$(pgrep -n wineserver)
warm=1

measure() {
  local name=$1 program=$2 work="$E2E_TMP/$1" start mapped pid
  mkdir -p "$work"
  start=$(date +%s%N)
  e2e_spawn bash -c 'cd "$1" && exec wine "$2" >/dev/null 2>&1' _ "$work" "$program"
  pid=$E2E_LAST_PID
  for ((i = 0; i < 3000; i++)); do
    if xwininfo -root -tree 2>/dev/null | grep -E "\"$3\"" | grep -q "117x83"; then break; fi
    sleep 0.01
  done
  mapped=$(date +%s%N)
  if ((warm)); then
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    return
  fi
  sleep 3
  local rss threads before after serverBefore serverAfter
  rss=$(awk '/^VmRSS/ { print $2 }' /proc/"$pid"/status)
  threads=$(ls /proc/"$pid"/task | wc -l)
  before=$(switches "$pid")
  serverBefore=$(switches "$server")
  sleep 10
  after=$(switches "$pid")
  serverAfter=$(switches "$server")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  printf '%-18s %9.1f ms %8.1f MB %4d %8.1f /s %8.1f /s\n' "$name" "$(bc -l <<<"($mapped - $start) / 1000000")" \
    "$(bc -l <<<"$rss / 1024")" "$threads" "$(bc -l <<<"($after - $before) / 10")" \
    "$(bc -l <<<"($serverAfter - $serverBefore) / 10")"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-18s %12s %11s %4s %11s %11s\n' program "mapped" RSS thr "wake-ups" wineserver
measure "Win32 minimal" "$E2E_BUILD/bench_win32_minimal.exe" Minimal
measure "zorvik.exe" "$E2E_BUILD/zorvik.exe" Zorvik
warm=0
measure "Win32 minimal" "$E2E_BUILD/bench_win32_minimal.exe" Minimal
measure "zorvik.exe" "$E2E_BUILD/zorvik.exe" Zorvik
