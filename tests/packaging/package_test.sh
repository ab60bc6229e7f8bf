#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks the files it holds,
# its version and its dependencies, lets lintian check it, makes sure apt can
# install it here, unpacks it into a scratch root and opens the installed
# program's window on a private X display.
#
#   package_test.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
# Any command that fails says which it was.
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND exited with $?" >&2' ERR
build=$1
app_id=$2
version=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/lib/private-display.sh"

work=$(mktemp -d)
cleanup() {
  stop_private_display
  rm -rf "$work"
}
start_private_display
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$(ls "$work"/package/*.deb 2>/dev/null) || fail "cpack wrote no .deb"
echo "built $(basename "$deb")"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
echo "$contents" | grep -v '/$'
for path in ./usr/bin/dremolan ./usr/bin/dremolan-hesap \
            ./usr/share/doc/dremolan/copyright \
            ./usr/share/doc/dremolan/changelog.gz \
            "./usr/share/applications/$app_id.desktop" \
            "./usr/share/metainfo/$app_id.metainfo.xml" \
            "./usr/share/icons/hicolor/32x32/apps/$app_id.png" \
            "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done

# Every program it installs has its manual page; the console calculator's is
# in Turkish too.
for program in $(grep '^\./usr/bin/.' <<<"$contents"); do
  page=./usr/share/man/man1/$(basename "$program").1.gz
  grep -qxF "$page" <<<"$contents" || fail "$program has no manual page $page"
done
grep -qxF ./usr/share/man/tr/man1/dremolan-hesap.1.gz <<<"$contents" ||
  fail "the console calculator has no Turkish manual page"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"

# lintian, Debian's own package checker: no error, no warning, and none of
# its notes that a program was linked without Debian's hardening or keeps
# sections it does not need. (Its note that a program calls no fortified
# function is left out: it comes whenever no call's buffer size is known to
# the compiler, as in the console program, built with _FORTIFY_SOURCE all
# the same.)
lintian_status=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -E '^[EWIPNX]: ' "$work/lintian.log" || true
if [ "$lintian_status" != 0 ] ||
   grep -qE '^I: [^ ]+ (hardening-no-(bindnow|relro|pie|stackprotector)|binary-has-unneeded-section)' \
     "$work/lintian.log"; then
  cat "$work/lintian.log" >&2
  fail "lintian finds fault with the package (exit $lintian_status)"
fi
echo "lintian: no error, warning, unhardened link or needless section"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depended_on=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for package in fonts-freefont-ttf libqt6widgets6 libqt6gui6 libc6 libstdc++6; do
  grep -qxF "$package" <<<"$depended_on" || fail "no dependency on $package"
done

# apt resolves it as `apt-get install ./file.deb` would, without installing.
apt-get install --simulate --no-install-recommends "$deb" >"$work/simulate.log" 2>&1 ||
  { cat "$work/simulate.log" >&2; fail "apt cannot install the package"; }

dpkg-deb -x "$deb" "$work/root"
changelog_version=$(dpkg-parsechangelog -l "$work/root/usr/share/doc/dremolan/changelog.gz" -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog's latest version is $changelog_version, not $version"
grep -qF "<release version=\"$version\"" "$work/root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo has no release $version"

# The console calculator answers, and its manual page reads back.
answer=$(LC_ALL=C "$work/root/usr/bin/dremolan-hesap" 10 100 68.8 7) ||
  fail "the installed console calculator failed"
[ "$answer" = "0.054 bar: kabul edilebilir, 0.1 bar sınırı içinde." ] ||
  fail "the installed console calculator answered '$answer'"
for page in man1/dremolan-hesap.1.gz tr/man1/dremolan-hesap.1.gz; do
  zcat "$work/root/usr/share/man/$page" | grep -q '^\.TH DREMOLAN-HESAP 1 ' ||
    fail "the console calculator's manual page $page is not one"
done
zcat "$work/root/usr/share/man/tr/man1/dremolan-hesap.1.gz" | grep -qx '\.SH İSİM' ||
  fail "the console calculator's Turkish manual page has no İSİM section"
zcat "$work/root/usr/share/man/man1/dremolan-hesap.1.gz" | grep -qx '\.SH NAME' ||
  fail "the console calculator's English manual page has no NAME section"

# The program opens on the private X display, whatever platform, scale or
# theme the caller's environment asks Qt for.
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORMTHEME
start_on_private_display "$work/root/usr/bin/dremolan"
window=$(find_window Dremolan)
if [ -z "$window" ]; then
  kill -0 "$private_app_pid" 2>/dev/null || fail "the installed program ended without a window"
  fail "the installed program opened no window within 30 s"
fi
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
[ "$geometry" = 427x167 ] || fail "the window is $geometry, not 427x167"
kill -0 "$private_app_pid" || fail "the installed program ended"
echo "the installed program opened its $geometry window"
