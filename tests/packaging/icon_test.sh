#!/usr/bin/env bash
# The committed icon files are what resources/render-icon.sh renders from the
# drawings, byte for byte: a drawing changed without rendering, or a file
# edited by hand, fails.
#   icon_test.sh <resources folder> <work folder>
set -euo pipefail
resources=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
bash "$resources/render-icon.sh" "$work" >/dev/null
status=0
for file in dremolan-32.png dremolan-192.png dremolan-512.png dremolan.ico; do
  cmp "$work/$file" "$resources/$file" || {
    echo "$file is not what resources/render-icon.sh renders: run it and commit the result" >&2
    status=1
  }
done
exit $status
