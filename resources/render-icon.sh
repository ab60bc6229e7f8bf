#!/usr/bin/env bash
# Renders the program icon from its drawing. The PNG is committed, so the
# build needs no renderer; run this after changing dremolan.svg.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rsvg-convert --width 32 --height 32 --format png --output "$here/dremolan-32.png" "$here/dremolan.svg"
echo "wrote $here/dremolan-32.png"
# The Windows icon holds the same picture (ImageMagick: package imagemagick).
convert "$here/dremolan-32.png" "$here/dremolan.ico"
echo "wrote $here/dremolan.ico"
