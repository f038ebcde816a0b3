#!/usr/bin/env bash
# Installs the Debian packages that Zorvik needs, only when missing: scripts/deps.sh run for
# building and running the program, scripts/deps.sh package for building its Debian package too,
# scripts/deps.sh release for that and the Windows zip and installer (scripts/release.sh),
# scripts/deps.sh test (the default) for everything the tests need, scripts/deps.sh linux-test for
# all of that but the Windows build and Wine, scripts/deps.sh test-build for what the normal build
# with its tests needs and nothing that only runs them; packages named after the set too:
# scripts/deps.sh [run|package|release|test-build|linux-test|test] [PACKAGE...].
set -euo pipefail

set_name=test
case ${1:-} in
  run | package | release | test-build | linux-test | test)
    set_name=$1
    shift
    ;;
esac
run_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libfreetype-dev libfontconfig-dev libx11-dev
  fonts-liberation2 fonts-dejavu-core
  libatk1.0-dev libatk-bridge2.0-dev libglib2.0-dev
  libdbus-1-dev
)
package_packages=(dpkg-dev file lintian)
# The Windows program's cross compiler and wixl, which builds its installer.
windows_packages=(g++-mingw-w64-x86-64-posix wixl)
test_build_packages=(libgtest-dev libgmock-dev libbenchmark-dev)
linux_test_packages=(
  "${test_build_packages[@]}"
  xvfb xfonts-base xdotool x11-utils x11-apps x11-xserver-utils imagemagick openbox xclip python3 libxfixes3 strace
  desktop-file-utils appstream
  clang-14 libfuzzer-14-dev
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
)
windows_test_packages=("${windows_packages[@]}" wine wine64 msitools)
case $set_name in
  run) packages=("${run_packages[@]}" "$@") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}" "$@") ;;
  release) packages=("${run_packages[@]}" "${package_packages[@]}" "${windows_packages[@]}" "$@") ;;
  test-build) packages=("${run_packages[@]}" "${test_build_packages[@]}" "$@") ;;
  linux-test) packages=("${run_packages[@]}" "${package_packages[@]}" "${linux_test_packages[@]}" "$@") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${linux_test_packages[@]}" "${windows_test_packages[@]}" "$@") ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
