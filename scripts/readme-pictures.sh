#!/usr/bin/env bash
# Remakes the README's pictures of the windows' commands: docs/context-menu.png (a weight screen
# with its context menu open), docs/record-window.png (the record of a few calculations, the
# weighed pieces ticked into the list of material) and docs/calculation-sheet.png (the sheet
# Ctrl+S saves on the shaft screen, printed by LibreOffice Calc). Run by hand: it needs
# LibreOffice and pdftoppm, which ./test does not. Builds in build/ (Release), or in the tree
# named by HANHAI_BUILD_TREE.
set -euo pipefail
cd "$(dirname "$0")/.."
tree="${HANHAI_BUILD_TREE:-build}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
for tool in soffice pdftoppm; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (Debian: libreoffice-calc, poppler-utils)" >&2; exit 1; }
done
scripts/setup.sh
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$tree" --target hanhai-tour >/dev/null

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
QT_QPA_PLATFORM=offscreen "$tree/hanhai-tour" --readme "$scratch" 2>/dev/null
soffice --headless -env:UserInstallation="file://$scratch/profile" --convert-to pdf --outdir "$scratch" \
  "$scratch/calculation-sheet.xlsx" >/dev/null 2>&1
pdftoppm -png -r 110 -singlefile "$scratch/calculation-sheet.pdf" "$scratch/calculation-sheet"
cp "$scratch/context-menu.png" "$scratch/record-window.png" "$scratch/calculation-sheet.png" docs/
echo "docs/context-menu.png, docs/record-window.png and docs/calculation-sheet.png made"
