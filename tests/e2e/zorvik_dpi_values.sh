#!/usr/bin/env bash
# The scale follows Xft.dpi: dpi / 96 in quarter steps, from 1 to 4; unset or anything but a
# positive number leaves the window as it is at 96 dpi.
source "$(dirname "$0")/lib.sh"
e2e_start_x
cases=(
  "unset|189 170 117 83"
  "96|189 170 117 83"
  "100|189 170 117 83"
  "110|236 213 146 104"
  "120|236 213 146 104"
  "143.9|284 255 176 125"
  "144|284 255 176 125"
  "168|331 298 205 145"
  "192.0|378 340 234 166"
  "288|567 510 351 249"
  "abc|189 170 117 83"
  "192abc|189 170 117 83"
  "0|189 170 117 83"
  "-192|189 170 117 83"
)
n=0
for c in "${cases[@]}"; do
  dpi=${c%%|*}
  expected=${c#*|}
  if [ "$dpi" = unset ]; then
    xrdb -nocpp -load /dev/null
  else
    echo "Xft.dpi: $dpi" | xrdb -nocpp -load
  fi
  n=$((n + 1))
  e2e_start_zorvik "$E2E_TMP/work$n"
  id=$(e2e_wait_window "Zorvik")
  e2e_log "Xft.dpi $dpi: $(e2e_geometry "$id")"
  e2e_wait_geometry "$id" "$expected"
  kill "$ZORVIK_PID"
  e2e_wait_exit "$ZORVIK_PID"
done

# 10000 dpi is capped at 4: 468 x 332 (the compact window still fits the 1024 x 768 screen).
echo "Xft.dpi: 10000" | xrdb -nocpp -load
e2e_start_zorvik "$E2E_TMP/work-huge"
id=$(e2e_wait_window "Zorvik")
size=$(e2e_geometry "$id" | cut -d' ' -f3-)
e2e_log "Xft.dpi 10000: $(e2e_geometry "$id")"
[ "$size" = "468 332" ] || e2e_fail "Xft.dpi 10000: size $size, expected 468 332"
kill "$ZORVIK_PID"
e2e_wait_exit "$ZORVIK_PID"
e2e_log "passed"
