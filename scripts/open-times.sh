#!/usr/bin/env bash
# Prints how long every window takes to open, slowest first, on a Release build under Xvfb:
# built, shown as the menus show a screen, and its first frame delivered to the X server; the
# median of five openings after a warm-up (hanhai-tour --open-times), then the median window's.
# Run by hand; it is not a test, since timings depend on the machine. Budgets: every window
# within 33 ms (two frames), the median window within 16 ms. With a screen name as its argument
# it times that window alone.
set -euo pipefail
cd "$(dirname "$0")/.."
tree="${HANHAI_BUILD_TREE:-build}"

scripts/setup.sh
if ! command -v Xvfb >/dev/null; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q xvfb xauth >/dev/null
fi
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$tree" --target hanhai-tour >/dev/null

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

DISPLAY="$display" QT_QPA_PLATFORM=xcb "$tree/hanhai-tour" --open-times ${1:+--only "$1"} | awk '
  { print }
  / the median window/ { median = $1 }
  !/ the median window/ && $1 > worst { worst = $1; name = $3 }
  END {
    printf "slowest window %.2f ms (%s), budget 33 ms: %s\n", worst, name, worst <= 33 ? "within" : "OVER"
    if (median != "") printf "median window  %.2f ms, budget 16 ms: %s\n", median, median <= 16 ? "within" : "OVER"
  }'
