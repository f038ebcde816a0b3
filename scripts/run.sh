#!/usr/bin/env bash
# Installs what is missing, builds Zorvik and starts it in the current working directory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "$root/build"
exec "$root/build/zorvik"
