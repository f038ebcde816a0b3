#!/usr/bin/env bash
# The scale follows Xft.dpi: round(dpi / 96) from 144 up; unset, smaller, or anything but a
# positive number leaves the window as it is at 96 dpi.
source "$(dirname "$0")/lib.sh"
e2e_start_x
cases=(
  "unset|189 170 117 83"
  "96|189 170 117 83"
  "143.9|189 170 117 83"
  "144|378 340 234 166"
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
e2e_log "passed"
