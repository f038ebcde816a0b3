#!/usr/bin/env bash
# Takes the README's pictures of the real program under a private X server with openbox:
# scripts/screenshots.sh [BUILD_DIR], after a build; writes docs/compact.png and docs/expanded.png,
# and the compact window at 144 and 192 dpi (Xft.dpi) as docs/compact-scale150.png and
# docs/compact-scale200.png; or, for a Windows build (scripts/build-windows.sh), docs/windows-compact.png and
# docs/windows-expanded.png of zorvik.exe under Wine.
root="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-$root/build}
if [ -e "$build/zorvik.exe" ]; then
  source "$root/tests/e2e/windows/wine.sh" "$build"
  start=e2e_start_zorvik_exe
  picture=windows-
else
  source "$root/tests/e2e/lib.sh" "$build"
  start=e2e_start_zorvik
  picture=
fi
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
mkdir -p "$work" "$root/docs"
cat >"$work/Zorvik.ini" <<'INI'
[Application]
Position_X=100
Position_Y=100
[Beep]
Enabled=True
Repeat=3
Freq=2600
Duration=50
[Timer]
Min=5
Sec=0
INI
$start "$work"
id=$(e2e_wait_window "Zorvik" 300)
e2e_wait_geometry "$id" "100 100 117 83"

# Window-relative clicks, at 96-dpi places mapped by the scale (quarters q).
q=4
map() { echo $((($1 * q + 2) / 4)); }
click_at() {
  e2e_pointer_to $(($(map 100) + $(map "$1"))) $(($(map 100) + $(map "$2")))
  sleep 0.2
  xdotool click 1
  sleep 0.7
}
window_shot() {
  e2e_pointer_to 600 600
  sleep 1.2
  e2e_screenshot "$E2E_TMP/screen.png"
  read -r X Y WIDTH HEIGHT <<<"$(e2e_geometry "$id")"
  convert "$E2E_TMP/screen.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$1"
  e2e_log "wrote $1"
}

# Types a value into the edit box at a window-relative point, in place of its text.
type_into() {
  click_at "$1" "$2"
  xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type "$3"
}

# Tile 2 runs out at once (preset 0 minutes), tiles 1 and 4 count down from five minutes.
click_at 98 42                # the settings view, to change the preset
type_into 351 66 0
click_at 60 22                # tile 2
sleep 1.5
type_into 351 66 5
click_at 22 22                # tile 1
click_at 60 60                # tile 4
click_at 98 42                # back to the compact view
sleep 3
window_shot "$root/docs/${picture}compact.png"
click_at 98 42
window_shot "$root/docs/${picture}expanded.png"

[ -n "$picture" ] && exit 0

# The same window on screens of 150 % and 200 %: two tiles running, one run out.
for c in "144 6 150" "192 8 200"; do
  read -r dpi q percent <<<"$c"
  kill "$ZORVIK_PID"
  e2e_wait_exit "$ZORVIK_PID"
  echo "Xft.dpi: $dpi" | xrdb -merge
  $start "$work"
  id=$(e2e_wait_window "Zorvik" 300)
  e2e_wait_geometry "$id" "$(map 100) $(map 100) $(map 117) $(map 83)"
  click_at 98 42
  type_into 351 66 0
  click_at 60 22
  sleep 1.5
  type_into 351 66 5
  click_at 22 22
  click_at 60 60
  click_at 98 42
  sleep 3
  window_shot "$root/docs/compact-scale$percent.png"
done
