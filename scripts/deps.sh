#!/bin/sh
# Installs the Debian packages the build and the tests need; quick when all are present.
# Usage: deps.sh [program]   with `program`, only what building the program itself needs
set -eu

PACKAGES="
cmake ninja-build g++ pkg-config
qt6-base-dev qt6-base-dev-tools libgl-dev qt6-tools-dev qt6-l10n-tools
libsdl2-dev libfontconfig-dev libxcb1-dev libpng-dev
"
# The tests also get what every desktop has (the fonts, the session bus for X, the
# accessibility bus), so that they run where they broke: the window tests bring their own.
if [ "${1:-}" != program ]; then
    PACKAGES="$PACKAGES
libqt6opengl6-dev qt6-translations-l10n
clang libclang-rt-14-dev
libgtest-dev libgmock-dev libbenchmark-dev
xvfb xauth xdotool x11-utils fonts-dejavu-core
weston qt6-wayland dbus-daemon
desktop-file-utils appstream libglib2.0-bin dpkg-dev lintian
fonts-noto-core dbus-x11 at-spi2-core
"
fi

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed'; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
