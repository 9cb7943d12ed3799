#!/usr/bin/env bash
# Renders the PNG sizes of the program's icon from its SVG drawing. The PNGs
# are kept in the repository so that a build needs no SVG renderer; run this
# after changing the drawing (needs rsvg-convert, Debian package librsvg2-bin).
# The packaging check renders them again and fails when they differ.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=${1:-$here}
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$here/org.sumquill.zym.svg" -o "$out/zym-$size.png"
done
