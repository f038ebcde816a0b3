# Sourced by the build scripts: every build directory is a Ninja one. A directory made earlier
# with another generator is made again, since CMake cannot switch one in place.
use_ninja() {
  local cache="$1/CMakeCache.txt"
  if [ -f "$cache" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; then
    echo "$1 was made with another generator: making it again with Ninja" >&2
    rm -rf "$1"
  fi
}
