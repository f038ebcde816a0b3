# Helpers for the end-to-end tests: a private X server, an optional window manager, windows,
# screenshots and pixels. Source it from a test script; every process started here ends with
# the script.
set -euo pipefail

E2E_PIDS=()
E2E_BUILD=${1:?"usage: $0 BUILD_DIR"}
E2E_BUILD=$(cd "$E2E_BUILD" && pwd)
E2E_NAME=$(basename "$0" .sh)
E2E_OUT="$E2E_BUILD/test-output/$E2E_NAME"
E2E_TMP=$(mktemp -d)
rm -rf "$E2E_OUT"
mkdir -p "$E2E_OUT"
export XAUTHORITY=/dev/null

# Newest first, each one gone (or killed after 5 s) before the next: a program that is still
# closing its windows needs its X server, and one that loses it then may never return.
e2e_cleanup() {
  local pid
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${E2E_PIDS[i]}
    kill "$pid" 2>/dev/null || continue
    for ((t = 0; t < 50; t++)); do
      case "$(ps -o stat= -p "$pid" 2>/dev/null)" in "" | Z*) break ;; esac
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
  done
  for pid in "${E2E_PIDS[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_log() { echo "[$E2E_NAME] $*" >&2; }

# Saves a screenshot for a person to look at, then fails the test.
e2e_fail() {
  e2e_log "FAIL: $*"
  if [ -n "${DISPLAY:-}" ]; then e2e_screenshot "$E2E_OUT/failure.png" 2>/dev/null || true; fi
  exit 1
}

# Runs a command in the background and remembers it for the cleanup; sets E2E_LAST_PID.
e2e_spawn() {
  "$@" &
  E2E_LAST_PID=$!
  E2E_PIDS+=("$E2E_LAST_PID")
}

# Waits up to $1 tenths of a second for the command after it to succeed.
e2e_wait_for() {
  local tenths=$1
  shift
  for ((i = 0; i < tenths; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Starts Xvfb on a free display number (Xvfb picks it), with a screen of depth $1 (default 24)
# and the size in E2E_SCREEN (default 1024x768), and exports DISPLAY.
e2e_start_x() {
  local file="$E2E_TMP/displayfd" number=
  e2e_spawn Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768}x${1:-24}" -nolisten tcp -noreset 3>"$file" 2>"$E2E_OUT/xvfb.log"
  for ((i = 0; i < 200; i++)); do
    number=$(head -n1 "$file")
    [ -n "$number" ] && break
    sleep 0.1
  done
  [ -n "$number" ] || e2e_fail "Xvfb did not start"
  export DISPLAY=":$number"
  e2e_wait_for 100 xdpyinfo || e2e_fail "display $DISPLAY does not answer"
  e2e_log "X server on $DISPLAY"
}

# Starts openbox and waits until it manages the screen: the work area is among the last things
# it sets up before it handles requests.
e2e_start_wm() {
  e2e_spawn openbox --sm-disable 2>"$E2E_OUT/wm.log"
  E2E_WM_PID=$E2E_LAST_PID
  e2e_wait_for 100 bash -c 'xprop -root _NET_WORKAREA | grep -q " = "' || e2e_fail "openbox did not start"
  sleep 0.5
}

# Prints the id of the first viewable window whose name matches the extended regular
# expression $1 (UTF-8 names included), in decimal as xdotool prints ids, waiting up to $2 tenths
# of a second (default 100).
e2e_wait_window() {
  local id
  for ((i = 0; i < ${2:-100}; i++)); do
    for id in $(xwininfo -root -tree 2>/dev/null | sed -nE "s/^ *(0x[0-9a-f]+) \"($1)[^\"]*\".*/\1/p"); do
      if xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable"; then
        echo $((id))
        return 0
      fi
    done
    sleep 0.1
  done
  e2e_fail "no window named /$1/"
}

# Prints "X Y WIDTH HEIGHT" of a window, X and Y on the screen (xdotool counts the frame of a
# decorated window twice).
e2e_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# Waits until a window's geometry is "$2" ("X Y WIDTH HEIGHT"), up to 5 s.
e2e_wait_geometry() {
  for ((i = 0; i < 50; i++)); do
    [ "$(e2e_geometry "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  e2e_fail "window $1 is at '$(e2e_geometry "$1")', expected '$2'"
}

# Writes the whole screen to a PNG.
e2e_screenshot() {
  xwd -root -silent | convert xwd:- "$1"
}

# Prints the colour of a pixel of a PNG as RRGGBB.
e2e_pixel() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# Waits up to $3 tenths for screen pixel ($1, $2) to become $4.
e2e_wait_pixel() {
  local shot="$E2E_TMP/wait.png"
  for ((i = 0; i < $3; i++)); do
    e2e_screenshot "$shot"
    [ "$(e2e_pixel "$shot" "$1" "$2")" = "$4" ] && return 0
    sleep 0.1
  done
  e2e_fail "pixel ($1, $2) is $(e2e_pixel "$shot" "$1" "$2"), expected $4"
}

# Checks that screen pixel ($1, $2) has colour $3 (RRGGBB), taking screenshots for up to 3 s
# until it does.
e2e_expect_pixel() {
  local shot="$E2E_TMP/pixel.png" got
  for ((i = 0; i < 15; i++)); do
    e2e_screenshot "$shot"
    got=$(e2e_pixel "$shot" "$1" "$2")
    [ "${got^^}" = "${3^^}" ] && return 0
    sleep 0.2
  done
  e2e_fail "pixel ($1, $2) is $got, expected $3"
}

# Waits until a file holds a line matching a pattern (grep -E), up to $3 tenths (default 50).
# The compact window at 189, 170 once the first tick has hidden the labels "00": four plain blue
# tiles, the panel with its outline, the close, settings and pause buttons.
e2e_expect_compact_window() {
  for point in "211 192" "211 230" "249 192" "249 230"; do
    e2e_expect_pixel $point 73AAE8
  done
  e2e_expect_pixel 189 170 000000      # the panel's outline
  e2e_expect_pixel 191 172 A6CAF0      # the panel inside it
  e2e_expect_pixel 230 211 A6CAF0      # the gap between the tile rows
  e2e_expect_pixel 288 174 000080      # close button: frame
  e2e_expect_pixel 294 180 73AAE8      #   and fill
  e2e_expect_pixel 273 202 000080      # settings button: frame
  e2e_expect_pixel 287 212 FFFFFF      #   the middle of its white triangle
  e2e_expect_pixel 273 226 000080      # pause button: frame
  e2e_expect_pixel 276 229 73AAE8      #   and fill
}

e2e_wait_line() {
  e2e_wait_for "${3:-50}" grep -Eq "$2" "$1" || e2e_fail "no line /$2/ in $1: $(tail -n5 "$1" | tr '\n' '|')"
}

# Moves the pointer to an absolute screen position through relative moves, which SDL sees in
# its global pointer position (absolute moves are not seen there).
e2e_pointer_to() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  xdotool mousemove_relative -- $(($1 - X)) $(($2 - Y))
}

# Drags with button $1 from the pointer's place by ($2, $3) in a few steps.
e2e_drag() {
  xdotool mousedown "$1"
  sleep 0.3
  local steps=4
  for ((i = 0; i < steps; i++)); do
    xdotool mousemove_relative -- $(($2 / steps)) $(($3 / steps))
    sleep 0.1
  done
  sleep 0.3
  xdotool mouseup "$1"
}

# Waits up to $1 tenths (default 50) for a window named "Zorvik" other than the 117 x 83 main
# window, the program's message box, and sets box to its id; fails if none comes.
e2e_wait_box() {
  box=
  for ((i = 0; i < ${1:-50}; i++)); do
    box=$(xwininfo -root -tree 2>/dev/null | awk '/"Zorvik"/ && !/117x83/ && !found { print $1; found = 1 }') || true
    [ -n "$box" ] && return 0
    sleep 0.1
  done
  e2e_fail "no error box"
}

# Writes a settings file into folder $1: the window at 189,170, the beeper off with its usual
# sound, and tiles of 1 second; each further argument KEY=VALUE replaces one of these values.
e2e_write_settings() {
  local dir=$1 pair
  shift
  local -A v=([Position_X]=189 [Position_Y]=170 [Enabled]=False [Repeat]=3 [Freq]=2600 [Duration]=50 [Min]=0 [Sec]=1)
  for pair in "$@"; do
    [ -n "${v[${pair%%=*}]+set}" ] || e2e_fail "no settings key ${pair%%=*}"
    v[${pair%%=*}]=${pair#*=}
  done
  mkdir -p "$dir"
  printf '[Application]\nPosition_X=%s\nPosition_Y=%s\n[Beep]\nEnabled=%s\nRepeat=%s\nFreq=%s\nDuration=%s\n[Timer]\nMin=%s\nSec=%s\n' \
    "${v[Position_X]}" "${v[Position_Y]}" "${v[Enabled]}" "${v[Repeat]}" "${v[Freq]}" "${v[Duration]}" "${v[Min]}" \
    "${v[Sec]}" >"$dir/Zorvik.ini"
}

# Starts the built zorvik in the working directory $1 (made when missing), its output appended
# to $E2E_OUT/zorvik.log; sets ZORVIK_PID.
e2e_start_zorvik() {
  mkdir -p "$1"
  e2e_spawn bash -c 'cd "$1" && exec "$2" >>"$3" 2>&1' _ "$1" "$E2E_BUILD/zorvik" "$E2E_OUT/zorvik.log"
  ZORVIK_PID=$E2E_LAST_PID
}

# Starts zorvik as e2e_start_zorvik does and waits for its window at "$2" ("X Y WIDTH HEIGHT",
# by default the compact window at 189, 170); sets id to the window.
e2e_open_zorvik() {
  e2e_start_zorvik "$1"
  id=$(e2e_wait_window "Zorvik")
  e2e_wait_geometry "$id" "${2:-189 170 117 83}"
}

# Puts a directory in the place of the settings file in folder $1, opens zorvik there and clicks
# its close button: the save fails and the error box shows (box is its id).
e2e_close_unwritable() {
  rm "$1/Zorvik.ini"
  mkdir "$1/Zorvik.ini"
  e2e_open_zorvik "$1"
  e2e_pointer_to 295 181
  xdotool click 1
  e2e_wait_box
  sleep 0.5
}

# Waits up to $2 tenths of a second (default 50) for the process $1 to end; fails if it does not.
e2e_wait_exit() {
  e2e_wait_for "${2:-50}" bash -c "! kill -0 $1" || e2e_fail "process $1 did not end"
}

# Whether a viewable window's name matches $1 exactly (UTF-8 names included).
e2e_window_shown() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null | sed -nE "s/^ *(0x[0-9a-f]+) \"($1)\".*/\1/p"); do
    xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" && return 0
  done
  return 1
}

# Prints how many pixels of the area ($2, $3, width $4, height $5) of a PNG have colour $6 (RRGGBB).
e2e_count_pixels() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -format %c histogram:info:- |
    awk -v want="${6^^}" 'toupper($0) ~ "#" want { n += $1 } END { print n + 0 }'
}

# Waits up to 3 s for caption $1 to show whole on the screen in the area ($4, $5, width $6,
# height $7): $2 letters apart, the letters at the positions (from 1) in $3 ("2 7") as wide as
# each other, which a letter cut at the caption's end is not.
e2e_expect_whole_caption() {
  local shot="$E2E_TMP/caption.png" widths i a b w
  for ((i = 0; i < 15; i++)); do
    e2e_screenshot "$shot"
    widths=$(python3 "$(dirname "${BASH_SOURCE[0]}")/letter_widths.py" "$shot" "$4" "$5" "$6" "$7")
    read -r a b <<<"$3"
    read -ra w <<<"$widths"
    ((${#w[@]} == $2)) && [ "${w[a - 1]}" = "${w[b - 1]}" ] && return 0
    sleep 0.2
  done
  cp "$shot" "$E2E_OUT/caption-$1.png"
  e2e_fail "caption $1: letters $widths, expected $2 of them with letters $3 alike"
}

# Widens the window whose corner is at ($1, $2) with its settings button and waits until the
# captions "Повторов" and "Частота" show whole; `map` turns the layout's units into the screen's
# pixels. The window's id is in $id.
e2e_widen_and_expect_whole_captions() {
  local x=$1 y=$2 top height
  e2e_pointer_to $((x + $(map 98))) $((y + $(map 42)))
  xdotool click 1
  e2e_pointer_to 900 700
  e2e_wait_geometry "$id" "$x $y $(map 448) $(map 83)"
  # Each caption from its label's left to the next label's, the rows of units 40..53.
  top=$((y + $(map 40))) height=$(($(map 53) - $(map 40)))
  e2e_expect_whole_caption Повторов 8 "3 8" $((x + $(map 138))) "$top" $(($(map 198) - $(map 138))) "$height"
  e2e_expect_whole_caption Частота 7 "2 7" $((x + $(map 198))) "$top" $(($(map 256) - $(map 198))) "$height"
}

# Every action from the keyboard alone, on the compact window at 189, 170 (id $id, process
# $ZORVIK_PID) started on the settings file in $work with 2 s tiles: Ctrl+1..Ctrl+4 start and stop
# the tiles ($1: the key that starts tile 4, from the keypad where the system has one), Ctrl+P
# pauses and resumes, Ctrl+S shows and hides the settings, Ctrl+W closes and saves; Ctrl+digit
# in a box types nothing. $2: tenths of a second the program may take to end.
e2e_run_every_action_from_keys() {
  # Tile 1 starts and runs out; tile 3 started and stopped at once never does.
  xdotool key ctrl+1 ctrl+3 ctrl+3
  e2e_wait_pixel 211 192 60 FFAA55
  sleep 1.5
  e2e_expect_pixel 211 230 73AAE8
  # Paused, tile 2 stands still; resumed, it runs out.
  xdotool key ctrl+p
  e2e_wait_pixel 276 229 20 FFFFFF
  xdotool key ctrl+2
  sleep 3
  e2e_expect_pixel 249 192 73AAE8
  xdotool key ctrl+p
  e2e_wait_pixel 276 229 20 73AAE8
  xdotool key "$1"
  e2e_wait_pixel 249 192 60 FFAA55
  e2e_wait_pixel 249 230 60 FFAA55
  # The settings open and close from the keys; Ctrl+1 inside the focused seconds box starts tile 1
  # again and puts no "1" into the box.
  xdotool key ctrl+s
  e2e_wait_geometry "$id" "189 170 448 83"
  e2e_screenshot "$E2E_OUT/settings.png"
  xdotool key Tab ctrl+a 7 ctrl+1
  sleep 0.5
  xdotool key ctrl+s
  e2e_wait_geometry "$id" "189 170 117 83"
  e2e_expect_pixel 211 192 73AAE8
  # Ctrl+W saves as the close button does: the file comes back, with the box's text as typed.
  rm "$work/Zorvik.ini"
  xdotool key ctrl+w
  e2e_wait_exit "$ZORVIK_PID" "$2"
  [ -f "$work/Zorvik.ini" ] || e2e_fail "no settings saved on Ctrl+W"
  # Tab from the first box reaches the seconds; "71" or "17" would mean that Ctrl+1 typed.
  e2e_has_line "$work/Zorvik.ini" Sec=7 || e2e_fail "the seconds box did not keep the typed 7 alone"
}

# Whether a text file (CR LF or LF line ends) has a line that is exactly $2.
e2e_has_line() {
  tr -d '\r' <"$1" | grep -qxF -- "$2"
}

# The settings file $1 keeps the window's corner at $2, $3; else the test fails showing the file.
e2e_expect_position() {
  e2e_has_line "$1" "Position_X=$2" && e2e_has_line "$1" "Position_Y=$3" ||
    e2e_fail "${4:+$4: }file: $(tr '\r\n' '  ' <"$1")"
}

# The value of key $2 in the desktop entry $1.
e2e_desktop_value() {
  sed -n "s/^$2=//p" "$1" | head -n1
}

# The program that a desktop entry's Exec key starts: its one quoted argument unescaped (the key
# file's backslashes, then the quoting's, then %%).
e2e_desktop_exec() {
  e2e_desktop_value "$1" Exec | sed -e 's/^"//' -e 's/"$//' -e 's/\\\\/\\/g' -e 's/\\\(.\)/\1/g' -e 's/%%/%/g'
}

# Checks what an installation holds under $1 (a DESTDIR or an extracted package, or empty) with
# the prefix $2: the program, the launcher that the desktop entry starts, the desktop entry, the
# theme icons in the window icon's look, the manual page and the metainfo, each through its
# validator. Sets E2E_APP_ID and E2E_DESKTOP (the desktop entry's file).
e2e_check_installed() {
  local top="$1$2" size file got
  E2E_APP_ID=$(sed -n 's/^ZORVIK_APP_ID:STRING=//p' "$E2E_BUILD/CMakeCache.txt")
  E2E_DESKTOP="$top/share/applications/$E2E_APP_ID.desktop"
  [ -x "$top/bin/zorvik" ] || e2e_fail "no program in $top/bin"
  [ -x "$top/libexec/zorvik/zorvik-launch" ] || e2e_fail "no launcher in $top/libexec/zorvik"
  [ -f "$E2E_DESKTOP" ] || e2e_fail "no desktop entry $E2E_DESKTOP"
  desktop-file-validate "$E2E_DESKTOP" >"$E2E_OUT/desktop-file-validate.log" 2>&1 ||
    e2e_fail "desktop-file-validate: $(cat "$E2E_OUT/desktop-file-validate.log")"
  [ "$(e2e_desktop_exec "$E2E_DESKTOP")" = "$2/libexec/zorvik/zorvik-launch" ] ||
    e2e_fail "the desktop entry starts '$(e2e_desktop_value "$E2E_DESKTOP" Exec)'"
  [ "$(e2e_desktop_value "$E2E_DESKTOP" Icon)" = "$E2E_APP_ID" ] || e2e_fail "the desktop entry's icon is not $E2E_APP_ID"
  appstreamcli validate --no-net "$top/share/metainfo/$E2E_APP_ID.metainfo.xml" >"$E2E_OUT/appstream.log" 2>&1 ||
    e2e_fail "appstreamcli: $(cat "$E2E_OUT/appstream.log")"
  grep -q "<launchable type=\"desktop-id\">$E2E_APP_ID.desktop</launchable>" "$top/share/metainfo/$E2E_APP_ID.metainfo.xml" ||
    e2e_fail "the metainfo does not launch $E2E_APP_ID.desktop"
  # The icons: blue tiles with the bottom right one run out, as in the window's icon; at 48 pixels
  # the very picture of the window's icon.
  for size in 16 24 32 48 64 128 256; do
    file="$top/share/icons/hicolor/${size}x$size/apps/$E2E_APP_ID.png"
    [ "$(identify -format %wx%h "$file" 2>/dev/null)" = "${size}x$size" ] || e2e_fail "no $size-pixel icon $file"
    got="$(e2e_pixel "$file" $((size / 4)) $((size / 4))) $(e2e_pixel "$file" $((size * 3 / 4)) $((size * 3 / 4)))"
    [ "${got^^}" = "73AAE8 FFAA55" ] || e2e_fail "the $size-pixel icon has the colours $got"
  done
  got=$(compare -metric AE "$(dirname "${BASH_SOURCE[0]}")/../../resources/data/MAINICON.ico[3]" \
    "$top/share/icons/hicolor/48x48/apps/$E2E_APP_ID.png" null: 2>&1) || true
  [ "$got" = 0 ] || e2e_fail "the 48-pixel icon differs from the window's in $got pixels"
  file="$top/share/man/man1/zorvik.1.gz"
  [ -f "$file" ] || e2e_fail "no manual page"
  got=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >"$E2E_OUT/zorvik.1.txt")
  [ -z "$got" ] || e2e_fail "the manual page has faults: $got"
  for got in "Position_X" "Position_Y" "Enabled" "Repeat" "Freq" "Duration" "Min" "Sec"; do
    grep -qw "$got" "$E2E_OUT/zorvik.1.txt" || e2e_fail "the manual page does not name the key $got"
  done
  [ -f "$top/share/doc/zorvik/copyright" ] || e2e_fail "no copyright file"
  compgen -G "$top/lib*/zorvik/modules/zorvik-atk.so" >/dev/null || e2e_fail "no screen readers' bridge under $top/lib*/zorvik/modules"
}

# A private session bus (dbus-run-session) and XDG_RUNTIME_DIR, with the accessibility bus
# started through org.a11y.Bus as a desktop starts it; assistive technology stays off until
# e2e_set_at says otherwise. Exports DBUS_SESSION_BUS_ADDRESS.
e2e_start_a11y_session() {
  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  export GSETTINGS_BACKEND=memory  # the bus launcher keeps its settings to itself
  unset NO_AT_BRIDGE AT_SPI_BUS_ADDRESS
  local file="$E2E_TMP/session"
  e2e_spawn dbus-run-session -- bash -c 'echo "$$ $DBUS_SESSION_BUS_ADDRESS" >"$1.tmp"; mv "$1.tmp" "$1"; exec sleep 100000' \
    _ "$file" 2>"$E2E_OUT/dbus.log"
  e2e_wait_for 100 test -s "$file" || e2e_fail "dbus-run-session did not start"
  local pid address
  read -r pid address <"$file"
  E2E_PIDS+=("$pid")  # the session's child: when it ends, dbus-run-session ends the bus
  export DBUS_SESSION_BUS_ADDRESS=$address
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    e2e_fail "no accessibility bus"
}

# Sets an org.a11y.Status property ($2, default IsEnabled) to $1 (true or false), as a desktop does
# when a screen reader starts or stops.
e2e_set_at() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:"${2:-IsEnabled}" variant:boolean:"$1" >/dev/null || e2e_fail "cannot set ${2:-IsEnabled}"
}
