#!/usr/bin/env bash
# Renders every window as scripts/gallery.sh does, but into a scratch folder, and compares each
# picture with docs/gallery pixel by pixel: prints the windows that look different and where.
# The calendar's picture holds the clock and today's date, so it differs from day to day.
# Run by hand before and after a change that should not change a pixel. Keeps the pictures in
# the folder given as the first argument (default: a temporary folder, removed afterwards).
set -euo pipefail
cd "$(dirname "$0")/.."
tree="${HANHAI_BUILD_TREE:-build}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$tree" --target hanhai-tour >/dev/null
if [ -n "${1:-}" ]; then
  out="$1"; mkdir -p "$out"
else
  out="$(mktemp -d)"; trap 'rm -rf "$out"' EXIT
fi
QT_QPA_PLATFORM=offscreen "$tree/hanhai-tour" "$out" --scale 1 --against docs/gallery | grep -v '^peak'
