#!/usr/bin/env bash
# Zorvik draws in its own colours on true-colour screens of depth 15, 16 and 30, and on an 8-bit
# true-colour visual, within what each can show; on a screen without true colour it says so and
# ends with status 1 before any window appears.
source "$(dirname "$0")/lib.sh"

# Checks that pixel ($2, $3) of the PNG $1 is $4 (RRGGBB) within $5 in each channel.
expect_near() {
  local got want=$4 i a b
  got=$(e2e_pixel "$1" "$2" "$3")
  for i in 0 2 4; do
    a=$((16#${got:i:2}))
    b=$((16#${want:i:2}))
    ((a - b <= $5 && b - a <= $5)) || e2e_fail "pixel ($2, $3) is $got, expected $want within $5"
  done
}

# Depth, and the largest difference a channel may have: half a step of its narrowest channel
# (5 or 10 bits), and the screenshot's own rounding back to 8 bits.
for c in "15 5" "16 5" "30 1"; do
  read -r depth tolerance <<<"$c"
  e2e_start_x "$depth"
  e2e_open_zorvik "$E2E_TMP/work$depth"
  sleep 1.5  # the first tick hides the labels "00"
  shot="$E2E_OUT/depth$depth.png"
  # The window's own pixels: xwd reads a whole screen of another depth as if it were 24 bits.
  xwd -id "$id" -silent | convert xwd:- "$shot"
  expect_near "$shot" 22 22 73AAE8 "$tolerance"   # tile 1
  expect_near "$shot" 60 60 73AAE8 "$tolerance"   # tile 4
  expect_near "$shot" 82 25 A6CAF0 "$tolerance"   # the panel
  expect_near "$shot" 0 0 000000 "$tolerance"     # its outline
  expect_near "$shot" 99 4 000080 "$tolerance"    # close button: frame
  expect_near "$shot" 105 10 73AAE8 "$tolerance"  #   and fill
  kill "$ZORVIK_PID"
  e2e_wait_exit "$ZORVIK_PID"
  # The next X server replaces this one.
  kill "${E2E_PIDS[0]}"
  wait "${E2E_PIDS[0]}" 2>/dev/null || true
  E2E_PIDS=()
  e2e_log "depth $depth drawn"
done

# Prints pixel ($2, $3) of the window $1 as RRGGBB, decoded from the window's own pixel value
# through its visual's masks: ImageMagick reads an 8-bit true-colour image as a palette one.
window_pixel() {
  xwd -id "$1" -silent | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
h = struct.unpack(">25I", data[:100])
size, bits, line, masks, colours = h[0], h[11], h[12], h[14:17], h[19]
x, y = int(sys.argv[1]), int(sys.argv[2])
at = size + colours * 12 + y * line + x * bits // 8
p = int.from_bytes(data[at:at + bits // 8], "big" if h[7] else "little")
out = ""
for m in masks:
    shift = (m & -m).bit_length() - 1
    out += "%02X" % round(((p & m) >> shift) * 255 / (m >> shift))
print(out)' "$2" "$3"
}

# An 8-bit true-colour visual (3 bits of red and green, 2 of blue), which SDL takes only when
# asked for it: each colour is the nearest that the masks can show.
e2e_start_x 8
truecolor=$(xdpyinfo | awk '/visual id:/ {id = $3} /class:/ && $2 == "TrueColor" {print id; exit}')
[ -n "$truecolor" ] || e2e_fail "no TrueColor visual at depth 8"
mkdir -p "$E2E_TMP/work8t"
e2e_spawn bash -c 'cd "$1" && SDL_VIDEO_X11_VISUALID=$2 exec "$3" >>"$4" 2>&1' _ "$E2E_TMP/work8t" "$truecolor" \
  "$E2E_BUILD/zorvik" "$E2E_OUT/zorvik.log"
ZORVIK_PID=$E2E_LAST_PID
id=$(e2e_wait_window "Zorvik")
e2e_wait_geometry "$id" "189 170 117 83"
sleep 1.5
# Half a step of a 2-bit channel.
for c in "22 22 73AAE8" "60 60 73AAE8" "82 25 A6CAF0" "0 0 000000" "99 4 000080" "105 10 73AAE8"; do
  read -r x y want <<<"$c"
  got=$(window_pixel "$id" "$x" "$y")
  for i in 0 2 4; do
    a=$((16#${got:i:2}))
    b=$((16#${want:i:2}))
    ((a - b <= 43 && b - a <= 43)) || e2e_fail "depth 8 true colour: pixel ($x, $y) is $got, expected $want within 43"
  done
done
kill "$ZORVIK_PID"
e2e_wait_exit "$ZORVIK_PID"
kill "${E2E_PIDS[0]}"
wait "${E2E_PIDS[0]}" 2>/dev/null || true
E2E_PIDS=()
e2e_log "depth 8 true colour drawn"

# An 8-bit screen with a palette visual (SDL is asked for it: Xvfb offers true colour at 8 bits too).
e2e_start_x 8
palette=$(xdpyinfo | awk '/visual id:/ {id = $3} /class:/ && $2 == "PseudoColor" {print id; exit}')
[ -n "$palette" ] || e2e_fail "no PseudoColor visual at depth 8"
mkdir -p "$E2E_TMP/work8"
status=0
(cd "$E2E_TMP/work8" && SDL_VIDEO_X11_VISUALID=$palette exec "$E2E_BUILD/zorvik") 2>"$E2E_OUT/depth8.err" || status=$?
[ "$status" = 1 ] || e2e_fail "status $status on a palette screen"
grep -q "^zorvik: cannot draw on this screen: .*colour palette" "$E2E_OUT/depth8.err" ||
  e2e_fail "message: $(cat "$E2E_OUT/depth8.err")"
grep -qi "X error\|XIO" "$E2E_OUT/depth8.err" && e2e_fail "an X error: $(cat "$E2E_OUT/depth8.err")"
e2e_window_shown "Zorvik" && e2e_fail "a window appeared"
e2e_log "passed"
