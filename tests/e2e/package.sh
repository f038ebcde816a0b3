#!/usr/bin/env bash
# The Debian package: built by cpack with its dependencies found from the binary, free of lintian
# errors and warnings, and, extracted into a scratch root, complete, valid and running: the launcher starts
# the program, whose window carries the desktop entry's class and its icon.
source "$(dirname "$0")/lib.sh"

(cd "$E2E_BUILD" && cpack -G DEB -B "$E2E_TMP/package") >"$E2E_OUT/cpack.log" 2>&1 ||
  e2e_fail "cpack: $(tail -n5 "$E2E_OUT/cpack.log")"
deb=$(ls "$E2E_TMP"/package/*.deb)
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "zorvik_${version}_$(dpkg --print-architecture).deb" ] || e2e_fail "package file $deb"
dpkg-deb -I "$deb" >"$E2E_OUT/control.txt"
for library in libsdl2-2.0-0 libatk-bridge2.0-0; do
  dpkg-deb -f "$deb" Depends | grep -q "$library (>=" || e2e_fail "Depends: $(dpkg-deb -f "$deb" Depends)"
done
for field in Maintainer Section Description Homepage; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || e2e_fail "no $field"
done
lintian --fail-on error,warning "$deb" >"$E2E_OUT/lintian.log" 2>&1 || e2e_fail "lintian: $(grep '^[EW]:' "$E2E_OUT/lintian.log")"

root="$E2E_TMP/root"
dpkg -x "$deb" "$root"
e2e_check_installed "$root" /usr
# The version and the licence that the package names.
project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$E2E_BUILD/CMakeCache.txt")
[ "$version" = "$project_version" ] || e2e_fail "package version $version, project version $project_version"
metainfo="$root/usr/share/metainfo/$E2E_APP_ID.metainfo.xml"
grep -q "<release version=\"$version\" date=\"[0-9-]*\">" "$metainfo" || e2e_fail "no release $version in the metainfo"
grep -q "<project_license>MIT</project_license>" "$metainfo" || e2e_fail "the metainfo names no MIT licence"
grep -qx "License: Expat" "$root/usr/share/doc/zorvik/copyright" || e2e_fail "the copyright file names no MIT (Expat) licence"

e2e_start_x
e2e_start_wm
# With assistive technology on, the program finds its screen readers' bridge where it was installed.
e2e_start_a11y_session
e2e_set_at true
config="$E2E_TMP/config"
e2e_spawn env XDG_CONFIG_HOME="$config" "$root$(e2e_desktop_exec "$E2E_DESKTOP")"
pid=$E2E_LAST_PID
id=$(e2e_wait_window "Zorvik")
e2e_wait_geometry "$id" "189 170 117 83"
[ "$(readlink "/proc/$pid/exe")" = "$root/usr/bin/zorvik" ] || e2e_fail "not the extracted program: $(readlink "/proc/$pid/exe")"
[ "$(readlink "/proc/$pid/cwd")" = "$config/zorvik" ] || e2e_fail "runs in $(readlink "/proc/$pid/cwd")"
e2e_wait_for 50 grep -qF "$root/usr/lib/zorvik/modules/zorvik-atk.so" "/proc/$pid/maps" ||
  e2e_fail "the bridge was not loaded from the package: $(grep -o '[^ ]*zorvik-atk[^ ]*' "/proc/$pid/maps" | head -n1)"
class=$(e2e_desktop_value "$E2E_DESKTOP" StartupWMClass)
xprop -id "$id" WM_CLASS | grep -qF "= \"$class\", \"$class\"" || e2e_fail "StartupWMClass $class, window: $(xprop -id "$id" WM_CLASS)"
icon=$(xprop -id "$id" _NET_WM_ICON)  # whole, before grep: grep -q would cut xprop's output short
grep -q "Icon (48 x 48)" <<<"$icon" || e2e_fail "the window has no icon"
e2e_expect_pixel 211 230 73AAE8
kill -TERM "$pid"
e2e_wait_exit "$pid"
[ -f "$config/zorvik/Zorvik.ini" ] || e2e_fail "no settings file in $config/zorvik"
e2e_log "passed"
