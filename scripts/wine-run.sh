#!/usr/bin/env bash
# Runs a Windows program under Wine in a private prefix, which is made on first use:
# scripts/wine-run.sh PREFIX PROGRAM [ARGUMENTS...]. Quiet, and without the .NET and HTML
# add-ons that a new prefix would otherwise offer to download.
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -e "$prefix/.zorvik-ready" ]; then
    rm -rf "$prefix"
    env -u DISPLAY wineboot -i >/dev/null 2>&1
    wineserver -w
    touch "$prefix/.zorvik-ready"
  fi
) 9>"$prefix.lock"
exec wine "$@"
