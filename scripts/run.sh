#!/usr/bin/env bash
# Installs what building and running need, builds the program alone and starts it in the
# current working directory. The tests come with scripts/test.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh" run
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target zorvik
exec "$root/build/zorvik"
