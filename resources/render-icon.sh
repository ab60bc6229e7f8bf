#!/usr/bin/env bash
# Renders the program icon from its drawings. What it writes is committed, so
# the build needs no renderer; run this after changing a drawing (a test
# renders them into a folder of its own, given as the argument, and compares):
#   dremolan-32.png  the 32 px icon (Linux's menu, the window's own icon, the
#                    page's)
#   dremolan-192.png, dremolan-512.png  the page's icons for a phone's home
#                    screen and an installed app
#   dremolan.ico     the Windows icon of every exe and of the installer:
#                    16, 20, 24, 32, 40, 48, 64 px as 32-bit images with
#                    alpha (BMP, as every Windows since XP reads them) and
#                    256 px as PNG (Vista on)
# The 16 px image is drawn apart (dremolan-16.svg), on whole pixels: the full
# drawing blurs at that size. The 256 px PNG is compressed harder, losing
# nothing (13 KB to 9 KB in every exe), and stays 32-bit RGBA, the kind of
# PNG that Windows reads in an icon. The same drawings give the same bytes.
# Needs rsvg-convert, icotool and optipng (Debian packages librsvg2-bin,
# icoutils, optipng: scripts/install-deps icon).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
render() {
  rsvg-convert --width "$2" --height "$2" --format png --output "$work/$2.png" "$here/$1"
}
render dremolan-16.svg 16
for size in 20 24 32 40 48 64 256; do
  render dremolan.svg "$size"
done
cp "$work/32.png" "$out/dremolan-32.png"
echo "wrote $out/dremolan-32.png"
# The page's icons for a phone's home screen and an installed app.
for size in 192 512; do
  rsvg-convert --width $size --height $size --format png --output "$out/dremolan-$size.png" \
    "$here/dremolan.svg"
  echo "wrote $out/dremolan-$size.png"
done
# -nc -nb: no fewer colour channels or bits.
optipng -quiet -o7 -nc -nb -strip all "$work/256.png"
icotool --create --output="$out/dremolan.ico" "$work"/{16,20,24,32,40,48,64}.png \
  --raw="$work/256.png"
echo "wrote $out/dremolan.ico"
