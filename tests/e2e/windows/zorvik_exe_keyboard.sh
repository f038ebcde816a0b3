#!/usr/bin/env bash
# zorvik.exe under Wine, every action from the keyboard alone, with the same keys as on Linux:
# Ctrl+1..Ctrl+4 start and stop the tiles, Ctrl+P pauses and resumes, Ctrl+S shows and hides the
# settings, Ctrl+W closes and saves; Ctrl+digit in a box types nothing.
source "$(dirname "$0")/wine.sh"
e2e_start_x
e2e_start_wm
work="$E2E_TMP/work"
e2e_write_settings "$work" Sec=2

e2e_start_zorvik_exe "$work"
id=$(e2e_wait_exe_window "Zorvik")
e2e_wait_geometry "$id" "189 170 117 83"
# The window has the keyboard from its start.
e2e_expect_pixel 211 192 73AAE8

e2e_run_every_action_from_keys ctrl+4 300
e2e_log "passed"
