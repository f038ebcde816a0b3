#!/usr/bin/env bash
# Every action from the keyboard alone: Ctrl+1..Ctrl+4 start and stop the tiles, Ctrl+P pauses
# and resumes, Ctrl+S shows and hides the settings, Ctrl+W closes and saves; Ctrl+digit in a box
# types nothing.
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
e2e_write_settings "$work" Sec=2

e2e_open_zorvik "$work"
xdotool windowactivate --sync "$id"
e2e_expect_pixel 211 192 73AAE8

e2e_run_every_action_from_keys ctrl+KP_4 50
e2e_log "passed"
