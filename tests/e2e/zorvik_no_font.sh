#!/usr/bin/env bash
# Without a usable font Zorvik can neither draw its window nor the box that would say so: it says
# why on standard error and ends with status 1, as on a screen that it cannot draw on, without a
# window and without aborting.
source "$(dirname "$0")/lib.sh"

# fontconfig with no font folder at all: no face for any name.
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' "$E2E_TMP/cache" >"$E2E_TMP/fonts.conf"
e2e_start_x
mkdir -p "$E2E_TMP/work"
status=0
(cd "$E2E_TMP/work" && FONTCONFIG_FILE="$E2E_TMP/fonts.conf" timeout 60 "$E2E_BUILD/zorvik") 2>"$E2E_OUT/zorvik.err" ||
  status=$?
e2e_log "status $status: $(cat "$E2E_OUT/zorvik.err")"
[ "$status" = 1 ] || e2e_fail "status $status without a font"
grep -q "^zorvik: No font for " "$E2E_OUT/zorvik.err" || e2e_fail "message: $(cat "$E2E_OUT/zorvik.err")"
grep -q "terminate\|Abort" "$E2E_OUT/zorvik.err" && e2e_fail "it aborted: $(cat "$E2E_OUT/zorvik.err")"
e2e_window_shown "Zorvik" && e2e_fail "a window is still there"
[ ! -e "$E2E_TMP/work/Zorvik.ini" ] || e2e_fail "it wrote the settings file"
e2e_log "passed"
