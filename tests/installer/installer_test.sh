#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix of its own: a silent
# install puts the program under Program Files, a Start-menu shortcut and an
# uninstall entry; the installed program starts and shows its window; a
# quiet uninstall, run as the entry says, takes all of it away again before
# it returns, and leaves nothing in TEMP. Then an upgrade: an installer of a
# lower version first, this one over it, which leaves one entry and one
# program. Last the installer's Turkish texts.
#
#   installer_test.sh INSTALLER VERSION PUBLISHER PROGRAM MAKENSIS SCRIPT ICON WORKDIR CONSOLE RUN_ENTRY
#
# PUBLISHER is the one the uninstall entry must name; PROGRAM is the exe the
# installer holds, CONSOLE the console calculator beside it; MAKENSIS,
# SCRIPT and ICON make the installer of the lower version, uncompressed so
# that its texts can be read; RUN_ENTRY runs a command of the uninstall
# entry (run_uninstall_entry.exe).
set -euo pipefail
installer=$1 version=$2 publisher=$3 program=$4 makensis=$5 script=$6 icon=$7 work=$8 console=$9
run_entry=${10}
top=$(cd "$(dirname "$0")/../.." && pwd)
trap 'echo "FAILED at line $LINENO: $BASH_COMMAND" >&2' ERR
fail() { echo "FAILED: $*" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
  . "$top/scripts/lib/private-display.sh"
  start_private_display
fi
rm -rf "$work"
mkdir -p "$work"
export DREMOLAN_WINEPREFIX=$work/prefix
unset DREMOLAN_WINE_DPI
wine_run() { "$top/scripts/wine-run" "$@"; }

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dremolan'
# A value of the uninstall entry, in the 32-bit view of the registry.
entry_value() {
  wine_run reg query "$key" /v "$1" /reg:32 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 \+REG_[A-Z_]\+ \+//p"
}
entries_named_dremolan() {
  wine_run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /reg:32 2>/dev/null |
    tr -d '\r' | grep -c '^ *DisplayName \+REG_SZ \+Dremolan$' || true
}

old_installer=$work/dremolan-0.0.1-setup.exe
"$makensis" -V2 -DUNCOMPRESSED -DVERSION=0.0.1 "-DPUBLISHER=$publisher" "-DPROGRAM=$program" \
  "-DCONSOLE=$console" "-DICON=$icon" "-DOUTFILE=$old_installer" "$script"

echo "silent install of $installer"
wine_run "$installer" /S
drive=$DREMOLAN_WINEPREFIX/drive_c
program_files=$drive/Program\ Files
[ -d "$drive/Program Files (x86)" ] && program_files=$drive/Program\ Files\ \(x86\)
installed=$program_files/Dremolan/dremolan.exe
shortcut=$drive/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Dremolan.lnk
[ -f "$installed" ] || fail "no $installed"
cmp -s "$installed" "$program" || fail "the installed program is not the one built"
installed_console=$program_files/Dremolan/dremolan-hesap.exe
cmp -s "$installed_console" "$console" || fail "the installed console calculator is not the one built"
answer=$(LC_ALL=C wine_run "$installed_console" 10 100 68.8 7 2>&1 | tr -d '\r')
[ "$answer" = "0.054 bar: kabul edilebilir, 0.1 bar sınırı içinde." ] ||
  fail "the installed console calculator answered '$answer'"
[ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
[ "$(entry_value DisplayName)" = Dremolan ] || fail "uninstall entry: DisplayName '$(entry_value DisplayName)'"
[ "$(entry_value DisplayVersion)" = "$version" ] || fail "uninstall entry: DisplayVersion '$(entry_value DisplayVersion)'"
[ "$(entry_value Publisher)" = "$publisher" ] || fail "uninstall entry: Publisher '$(entry_value Publisher)'"
case "$(entry_value DisplayIcon)" in
  *'\Dremolan\dremolan.exe,0') ;;
  *) fail "uninstall entry: DisplayIcon '$(entry_value DisplayIcon)'" ;;
esac
[ "$(entry_value QuietUninstallString)" != "" ] || fail "uninstall entry: no QuietUninstallString"

echo "starting the installed program"
windows_path=$(wine_run winepath -w "$installed" 2>/dev/null | tr -d '\r')
wine_run "$windows_path" >/dev/null 2>&1 &
runner=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Dremolan$' | head -n 1 || true)
WINEPREFIX=$DREMOLAN_WINEPREFIX wineserver -k || true
wait "$runner" || true
[ -n "$window" ] || fail "the installed program showed no window"

# What Wine and the programs keep in the temporary folders.
temporary_files() {
  find "$drive/windows/temp" "$drive/users" -ipath '*/temp/*' 2>/dev/null | sort
}

echo "quiet uninstall"
temporary_before=$(temporary_files)
# Straight through Wine, without scripts/wine-run, which waits for every
# process of the prefix to end: the command itself must wait.
WINEPREFIX=$DREMOLAN_WINEPREFIX WINEDEBUG=-all wine "$run_entry" Dremolan QuietUninstallString ||
  fail "the quiet uninstall ended with $?"
[ ! -e "$installed" ] || fail "the program is still there when the quiet uninstall returns"
[ ! -e "$installed_console" ] || fail "the console calculator is still there when the quiet uninstall returns"
[ ! -e "$program_files/Dremolan" ] ||
  fail "the program's folder is still there when the quiet uninstall returns: $(ls "$program_files/Dremolan")"
[ ! -e "$shortcut" ] || fail "the shortcut is still there after uninstalling"
[ "$(entries_named_dremolan)" = 0 ] || fail "the uninstall entry is still there"
WINEPREFIX=$DREMOLAN_WINEPREFIX wineserver -w
left=$(comm -13 <(echo "$temporary_before") <(temporary_files))
[ -z "$left" ] || fail "the uninstall left in TEMP: $left"

echo "upgrade from 0.0.1 to $version"
wine_run "$old_installer" /S
[ "$(entry_value DisplayVersion)" = 0.0.1 ] || fail "the old installer registered '$(entry_value DisplayVersion)'"
wine_run "$installer" /S
[ "$(entries_named_dremolan)" = 1 ] || fail "$(entries_named_dremolan) uninstall entries after the upgrade"
[ "$(entry_value DisplayVersion)" = "$version" ] || fail "after the upgrade: DisplayVersion '$(entry_value DisplayVersion)'"
programs=$(find "$drive" -iname dremolan.exe | wc -l)
[ "$programs" = 1 ] || fail "$programs programs after the upgrade"
cmp -s "$installed" "$program" || fail "after the upgrade the installed program is not the new one"
shortcuts=$(find "$drive" -iname 'Dremolan*.lnk' | wc -l)
[ "$shortcuts" = 1 ] || fail "$shortcuts shortcuts after the upgrade"
# The installer's Turkish texts as it holds them (UTF-16): the finish page
# says ours, with its dotless i and single blanks, not NSIS's stock one.
echo "the installer's Turkish texts"
python3 - "$old_installer" <<'TEXTS' || fail "the installer's Turkish texts"
import sys
data = open(sys.argv[1], "rb").read()
def holds(text):
    return text.encode("utf-16-le") in data
ours = "Dremolan 0.0.1 bilgisayarınıza kuruldu.\r\n\r\nKurulumu kapatmak için Bitir düğmesine tıklayın."
assert holds("Dremolan kurulumu tamamlandı"), "no Turkish finish title"
assert holds(ours), "no Turkish finish text"
for stock in ("bilgisayariniza", "  bilgisayar", "Litfen", "Tamamlandır"):
    assert not holds(stock), "NSIS's stock Turkish text: " + stock
TEXTS
echo "installer test passed"
