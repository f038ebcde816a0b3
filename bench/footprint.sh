#!/usr/bin/env bash
# Start-up time, memory and idle cost of zorvik beside a minimal SDL2 window program with the
# same hints and `xclock -update 1`, in one private X server with openbox:
#   bash bench/footprint.sh BUILD_DIR [RUNS [IDLE_SECONDS]]      (defaults 5 and 20)
# After one warm-up start of each, the three programs start alternately RUNS times each. For each
# start: milliseconds from exec to the first window mapped on the screen (a MapNotify seen on the
# root window), resident and proportional memory 3 s after that (smaps_rollup), then CPU time
# (schedstat of all threads) and wake-ups (voluntary plus involuntary context switches of all
# threads) over IDLE_SECONDS with the pointer away from the window. zorvik then gets its four
# tiles clicked (preset 999 minutes from its Zorvik.ini) and is measured once more while they
# count down. Open audio devices are looked up in /proc/PID/fd (and /proc/asound when present).
# Prints each start, then the median [range] of every figure and the ratio zorvik / xclock of
# the medians. Every process it starts ends with it. About 8 minutes with the defaults.
# FOOTPRINT_AT=off runs all of it on a private session bus with an accessibility bus, assistive
# technology off; FOOTPRINT_AT=on the same with it on, as a screen reader's desktop has it (the
# bridge is loaded and registered; no client asks). Unset: the session of the caller, as before.
build=$(cd "${1:?"usage: $0 BUILD_DIR [RUNS [IDLE_SECONDS]]"}" && pwd)
cd "$(dirname "$0")/.."
bash scripts/deps.sh
set -- "$build" "${@:2}"
source tests/e2e/lib.sh
runs=${2:-5}
idle=${3:-20}
zorvik=${FOOTPRINT_ZORVIK:-$E2E_BUILD/zorvik}  # another program in its place, to try the script
minimal=$E2E_BUILD/bench/bench_sdl_minimal
for p in "$zorvik" "$minimal"; do
  [ -x "$p" ] || e2e_fail "no $p; build it first: cmake --build $E2E_BUILD -j2"
done

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
e2e_start_x
e2e_start_wm
case ${FOOTPRINT_AT:-} in
  "") ;;
  off) e2e_start_a11y_session ;;
  on) e2e_start_a11y_session && e2e_set_at true ;;
  *) e2e_fail "FOOTPRINT_AT is off or on" ;;
esac

# Every event on the root's children, each line stamped with the wall clock (microseconds).
mkfifo "$E2E_TMP/xev.fifo"
stamp() { while IFS= read -r line; do echo "$EPOCHREALTIME $line"; done; }
stamp <"$E2E_TMP/xev.fifo" >"$E2E_TMP/xev.log" &
E2E_PIDS+=($!)
e2e_spawn xev -root -event substructure >"$E2E_TMP/xev.fifo"
sleep 0.5

# Keeps the pointer away from every window while idle.
park_pointer() { e2e_pointer_to 1010 750; }
park_pointer

# Prints the wall-clock time of the first MapNotify after time $1, waiting up to 10 s.
first_map_after() {
  local t
  for ((i = 0; i < 200; i++)); do
    t=$(awk -v after="$1" '$1 > after && $2 == "MapNotify" { print $1; exit }' "$E2E_TMP/xev.log")
    if [ -n "$t" ]; then
      echo "$t"
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# Sums over all threads of a process: context switches, and nanoseconds on a CPU.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^(non)?voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }'; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'; }
rollup_kb() { awk -v key="$2:" '$1 == key { print $2 }' /proc/"$1"/smaps_rollup; }

# Open sound devices of a process, and the sound card substreams that are running.
audio_open() {
  local n
  n=$(ls -l /proc/"$1"/fd 2>/dev/null | grep -c -e /dev/snd -e /dev/dsp -e /dev/audio || true)
  if [ -d /proc/asound ]; then
    n=$((n + $(cat /proc/asound/card*/pcm*/sub*/status 2>/dev/null | grep -c "state: RUNNING" || true)))
  fi
  echo "$n"
}

# Measures CPU and wake-ups of process $1 over the idle time; prints "CPU_MS_PER_MIN WAKEUPS_PER_S".
idle_cost() {
  local s0 c0 s1 c1 t0 t1
  s0=$(switches "$1")
  c0=$(cpu_ns "$1")
  t0=$EPOCHREALTIME
  sleep "$idle"
  s1=$(switches "$1")
  c1=$(cpu_ns "$1")
  t1=$EPOCHREALTIME
  awk -v s="$((s1 - s0))" -v c="$((c1 - c0))" -v t0="$t0" -v t1="$t1" \
    'BEGIN { d = t1 - t0; printf "%.2f %.3f\n", c / 1e6 * 60 / d, s / d }'
}

# Hash of a window's pixels.
window_hash() { xwd -silent -id "$1" | md5sum | cut -c1-32; }

# The client window of a process, by _NET_WM_PID.
window_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1; }

stop() {
  kill "$1" 2>/dev/null || true
  for ((i = 0; i < 30; i++)); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# One start of program $1 (zorvik, minimal or xclock); $2 = "warm-up" measures only the start.
# Appends "NAME START_MS RSS_KB PSS_KB THREADS CPU WAKEUPS AUDIO [CPU4 WAKEUPS4 AUDIO4]" to results.
start_one() {
  local name=$1 mode=${2:-} dir t0 t1 pid ms rss pss threads cost audio line
  dir=$(mktemp -d -p "$E2E_TMP")
  case $name in
    zorvik)
      printf '[Application]\r\nPosition_X=189\r\nPosition_Y=170\r\n[Beep]\r\nEnabled=True\r\nRepeat=3\r\nFreq=2600\r\nDuration=50\r\n[Timer]\r\nMin=999\r\nSec=0\r\n' >"$dir/Zorvik.ini"
      set -- "$zorvik" ;;
    minimal) set -- "$minimal" ;;
    xclock) set -- xclock -update 1 ;;
  esac
  t0=$EPOCHREALTIME
  (cd "$dir" && exec "$@" >"$dir/out.log" 2>&1) &
  pid=$!
  E2E_PIDS+=("$pid")
  t1=$(first_map_after "$t0") || e2e_fail "$name mapped no window"
  ms=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
  if [ "$mode" = warm-up ]; then
    e2e_log "warm-up $name: $ms ms"
    sleep 1
    stop "$pid"
    return
  fi
  sleep "$(awk -v t1="$t1" -v now="$EPOCHREALTIME" 'BEGIN { d = t1 + 3 - now; print (d > 0 ? d : 0) }')"
  rss=$(rollup_kb "$pid" Rss)
  pss=$(rollup_kb "$pid" Pss)
  threads=$(ls /proc/"$pid"/task | wc -l)
  cost=$(idle_cost "$pid")
  audio=$(audio_open "$pid")
  line="$name $ms $rss $pss $threads $cost $audio"
  if [ "$name" = zorvik ]; then
    local id geometry x y before after
    id=$(window_of "$pid")
    [ -n "$id" ] || e2e_fail "no window of zorvik"
    read -r x y _ _ <<<"$(e2e_geometry "$id")"
    before=$(window_hash "$id")
    for tile in "22 22" "60 22" "22 60" "60 60"; do
      read -r tx ty <<<"$tile"
      e2e_pointer_to $((x + tx)) $((y + ty))
      sleep 0.1
      xdotool click 1
      sleep 0.6  # no double click
    done
    park_pointer
    sleep 1.5
    after=$(window_hash "$id")
    sleep 1
    [ "$after" != "$before" ] && [ "$(window_hash "$id")" != "$after" ] || e2e_fail "the tiles do not count down"
    cost=$(idle_cost "$pid")
    line="$line $cost $(audio_open "$pid")"
  fi
  echo "$line" >>"$E2E_TMP/results"
  e2e_log "$line"
  stop "$pid"
}

programs=(zorvik minimal xclock)
for p in "${programs[@]}"; do start_one "$p" warm-up; done
for ((r = 1; r <= runs; r++)); do
  for p in "${programs[@]}"; do
    start_one "$p"
    sleep 0.5
  done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# Prints "MEDIAN [MIN-MAX]" of column $2 of program $1's rows, scaled by $3 (default 1).
summary() {
  awk -v name="$1" -v col="$2" -v scale="${3:-1}" '$1 == name && NF >= col { v[++n] = $col * scale }
    END {
      if (n == 0) { print "-"; exit }
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
      m = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
      printf "%.2f [%.2f-%.2f]\n", m, v[1], v[n]
    }' "$E2E_TMP/results"
}
ratio() {
  awk -v a="${1%% *}" -v b="${2%% *}" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f\n", a / b }'
}

echo
echo "zorvik, minimal SDL2 window and xclock -update 1 under Xvfb with openbox; $runs starts each, ${idle} s idle"
echo "assistive technology: ${FOOTPRINT_AT:-as the calling session has it}"
echo "machine: $(nproc) CPUs, $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo), $(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)"
echo "load average before: $load_before, after: $load_after"
echo
printf '%-28s %-26s %-26s %-26s %s\n' "median [range]" zorvik "SDL2 minimal" "xclock -update 1" "zorvik/xclock"
row() {
  local label=$1 col=$2 scale=${3:-1} z m x
  z=$(summary zorvik "$col" "$scale")
  m=$(summary minimal "$col" "$scale")
  x=$(summary xclock "$col" "$scale")
  [ -n "${4:-}" ] && z=$(summary zorvik "$4" "$scale")
  printf '%-28s %-26s %-26s %-26s %s\n' "$label" "$z" "$m" "$x" "$(ratio "$z" "$x")"
}
row "first mapped window, ms" 2
row "resident, MiB" 3 0.0009765625
row "proportional, MiB" 4 0.0009765625
row "threads" 5
row "idle CPU, ms per minute" 6
row "idle wake-ups per second" 7
row "audio devices open, idle" 8
row "4 tiles: CPU, ms per minute" 6 1 9
row "4 tiles: wake-ups per second" 7 1 10
row "4 tiles: audio devices open" 8 1 11
echo "(the 4-tile rows compare zorvik with its tiles running against the others idle)"
echo
echo "each start: name, ms, RSS kB, PSS kB, threads, idle CPU ms/min, wake-ups/s, audio[, same with 4 tiles]"
cat "$E2E_TMP/results"
