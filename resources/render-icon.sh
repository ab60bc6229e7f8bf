#!/usr/bin/env bash
# Renders the program icon from its drawing. The PNG is committed, so the
# build needs no renderer; run this after changing dremolan.svg.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rsvg-convert --width 32 --height 32 --format png --output "$here/dremolan-32.png" "$here/dremolan.svg"
echo "wrote $here/dremolan-32.png"
# The page's icons for a phone's home screen and an installed app.
for size in 192 512; do
  rsvg-convert --width $size --height $size --format png --output "$here/dremolan-$size.png" \
    "$here/dremolan.svg"
  echo "wrote $here/dremolan-$size.png"
done
# The Windows icon holds the same picture (ImageMagick: package imagemagick).
convert "$here/dremolan-32.png" "$here/dremolan.ico"
echo "wrote $here/dremolan.ico"
