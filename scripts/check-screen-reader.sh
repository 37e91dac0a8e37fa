#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads an element's name from the running game over the AT-SPI bus, as a screen reader does:
# starts a virtual screen, a session bus with the accessibility bus, the game (from the build
# folder given, default build-test) in a copy of its game folder, and asks scripts/atspi-find-element.py
# for "Pfad 18" (or the name given second). Exits 0 when found.
# Needs: apt-get install -y xvfb dbus at-spi2-core python3-pyatspi
set -eu
build=${1:-build-test}
wanted=${2:-Pfad 18}
here=$(cd "$(dirname "$0")/.." && pwd)
program="$here/$build/app/quillmere"
[ -x "$program" ] || { echo "no game at $program: build it first (./run or ./test)" >&2; exit 2; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -rL "$here/$build/game/." "$folder/"
display=:$(( 50 + $$ % 50 ))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
screen=$!
sleep 1
cd "$folder"
status=0
DISPLAY=$display QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
    sleep 1
    "$1" >/dev/null 2>&1 & game=$!
    found=1
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
      sleep 1
      if /usr/bin/python3 "$2" "$3"; then found=0; break; fi
    done
    kill $game $launcher 2>/dev/null
    exit $found' check "$program" "$here/scripts/atspi-find-element.py" "$wanted" || status=$?
kill $screen 2>/dev/null || true
exit $status
