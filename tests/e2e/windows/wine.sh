# Helpers for the tests of zorvik.exe under Wine, on top of ../lib.sh: source it from a test
# script with the Windows build directory as the argument. The build's Wine prefix is made on
# first use and shared by the tests; every Wine process of it ends with the script.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
export WINEPREFIX="$E2E_BUILD/wine-prefix"

e2e_wine_cleanup() {
  wineserver -k 2>/dev/null || true
  e2e_cleanup
}
trap e2e_wine_cleanup EXIT

# Starts the built zorvik.exe in the working directory $1 (made when missing), its output appended
# to $E2E_OUT/zorvik.log; sets ZORVIK_PID.
e2e_start_zorvik_exe() {
  mkdir -p "$1"
  e2e_spawn bash -c 'cd "$1" && exec bash "$2" "$3" "$4" >>"$5" 2>&1' _ "$1" "$E2E_ROOT/scripts/wine-run.sh" \
    "$WINEPREFIX" "$E2E_BUILD/zorvik.exe" "$E2E_OUT/zorvik.log"
  ZORVIK_PID=$E2E_LAST_PID
}

# e2e_wait_window with the time that Wine takes to start a program on a loaded machine.
e2e_wait_exe_window() {
  e2e_wait_window "$1" 300
}
