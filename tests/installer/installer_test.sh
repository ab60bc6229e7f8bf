#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix of its own, one case
# for each fault it guards against:
# - a file standing where the install folder should be: the silent install
#   fails with a non-zero status and leaves no entry and no shortcut;
# - a silent install puts the program under Program Files, a Start-menu
#   shortcut with its description and an uninstall entry; the installed
#   program starts and shows its window, and while it runs a silent install
#   over it fails and leaves it as it is;
# - the quiet uninstall, run as the entry says, has taken the entry, the
#   shortcut and the program away when it returns, and once its helper has
#   ended, the folder too, leaving nothing in TEMP;
# - an upgrade from a lower version leaves one entry and one program, and
#   that lower version's installer run over it again fails and changes
#   nothing;
# - installed into a folder whose name holds a blank, & % ^ ! ( ) and
#   Turkish letters, both uninstall commands of the entry are the same one
#   in place (the quiet one with /S), and the quiet one removes all of it;
# - installed for the current user only, it asks for no administrator
#   rights, writes nothing outside the user's own folders and HKCU, and
#   its own entry's quiet uninstall removes it again.
# Also: the uninstaller's helper imports nothing that Windows XP lacks.
# Last the installer's Turkish texts.
#
#   installer_test.sh INSTALLER VERSION PUBLISHER PROGRAM MAKENSIS SCRIPT ICON WORKDIR CONSOLE RUN_ENTRY REMOVER
#
# PUBLISHER is the one the uninstall entry must name; PROGRAM is the exe the
# installer holds, CONSOLE the console calculator beside it, REMOVER the
# uninstaller's helper; MAKENSIS, SCRIPT and ICON make the installer of the
# lower version, uncompressed so that its texts can be read; RUN_ENTRY runs
# a command of the uninstall entry, or a command line as given
# (run_uninstall_entry.exe).
set -euo pipefail
installer=$1 version=$2 publisher=$3 program=$4 makensis=$5 script=$6 icon=$7 work=$8 console=$9
run_entry=${10} remover=${11}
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

uninstall='Software\Microsoft\Windows\CurrentVersion\Uninstall'
# A value of the uninstall entry (in HKLM, or in the root given second),
# in the 32-bit view of the registry.
entry_value() {
  wine_run reg query "${2:-HKLM}\\$uninstall\\Dremolan" /v "$1" /reg:32 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 \+REG_[A-Z_]\+ \+//p"
}
entries_named_dremolan() {
  wine_run reg query "${1:-HKLM}\\$uninstall" /s /reg:32 2>/dev/null |
    tr -d '\r' | grep -c '^ *DisplayName \+REG_SZ \+Dremolan$' || true
}
# Straight through Wine, without scripts/wine-run, which waits for every
# process of the prefix to end: the command itself must wait. Its texts in
# UTF-8, for the folder's Turkish letters.
run_entry() {
  LC_ALL=C.UTF-8 WINEPREFIX=$DREMOLAN_WINEPREFIX WINEDEBUG=-all wine "$run_entry" "$@"
}
# The quiet uninstall of the entry in ROOT, which must succeed and have
# removed the entry and the shortcut SHORTCUT when it returns; then the
# wait for its helper, which removes the uninstaller and the folder. What
# it ran is left in $ran.
uninstall_quietly() {
  local root=$1 shortcut=$2 status=0
  ran=$(run_entry "$root" Dremolan QuietUninstallString | tr -d '\r') || status=$?
  echo "$ran"
  [ "$status" = 0 ] || fail "the quiet uninstall ($root) ended with $status"
  [ "$(entries_named_dremolan "$root")" = 0 ] || fail "the uninstall entry in $root is still there"
  [ ! -e "$shortcut" ] || fail "the shortcut is still there after uninstalling"
  WINEPREFIX=$DREMOLAN_WINEPREFIX wineserver -w
}
# What Wine and the programs keep in the temporary folders.
temporary_files() {
  find "$drive/windows/temp" "$drive/users" -ipath '*/temp/*' 2>/dev/null | sort
}

old_installer=$work/dremolan-0.0.1-setup.exe
"$makensis" -V2 -DUNCOMPRESSED -DVERSION=0.0.1 "-DPUBLISHER=$publisher" "-DPROGRAM=$program" \
  "-DCONSOLE=$console" "-DREMOVER=$remover" "-DICON=$icon" "-DOUTFILE=$old_installer" "$script"

echo "the uninstaller's helper imports nothing that Windows XP lacks"
"$top/scripts/check-windows-imports" i686 "$remover" >/dev/null || fail "the helper's imports"

wine_run cmd /c exit 0
drive=$DREMOLAN_WINEPREFIX/drive_c
program_files=$drive/Program\ Files
[ -d "$drive/Program Files (x86)" ] && program_files=$drive/Program\ Files\ \(x86\)
installed=$program_files/Dremolan/dremolan.exe
shortcut=$drive/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Dremolan.lnk

echo "silent install into a folder that cannot be made"
touch "$program_files/Dremolan"
status=0
wine_run "$installer" /S || status=$?
[ "$status" != 0 ] || fail "the silent install reported success with a file where its folder should be"
[ "$(entries_named_dremolan)" = 0 ] || fail "a failed install left an uninstall entry"
[ ! -e "$shortcut" ] || fail "a failed install left a shortcut"
[ -f "$program_files/Dremolan" ] || fail "a failed install took away the file that stood in its way"
rm "$program_files/Dremolan"

echo "silent install of $installer"
wine_run "$installer" /S
[ -f "$installed" ] || fail "no $installed"
cmp -s "$installed" "$program" || fail "the installed program is not the one built"
installed_console=$program_files/Dremolan/dremolan-hesap.exe
cmp -s "$installed_console" "$console" || fail "the installed console calculator is not the one built"
# Through a pipe, in the console's code page: 857 under Turkish settings.
answer=$(LC_ALL=tr_TR.UTF-8 wine_run "$installed_console" 10 100 68.8 7 2>&1 | iconv -f CP857 -t UTF-8 | tr -d '\r')
[ "$answer" = "0,054 bar: kabul edilebilir, 0,1 bar sınırı içinde." ] ||
  fail "the installed console calculator answered '$answer'"
[ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
python3 - "$shortcut" <<'DESCRIPTION' || fail "the shortcut does not say what the program does"
import sys
assert "Basınçlı havanın borudaki basınç kaybını hesaplar".encode("utf-16-le") in open(sys.argv[1], "rb").read()
DESCRIPTION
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
status=0
[ -z "$window" ] || WINEPREFIX=$DREMOLAN_WINEPREFIX WINEDEBUG=-all wine "$installer" /S || status=$?
WINEPREFIX=$DREMOLAN_WINEPREFIX wineserver -k || true
wait "$runner" || true
[ -n "$window" ] || fail "the installed program showed no window"
[ "$status" != 0 ] || fail "the silent install over the running program reported success"
cmp -s "$installed" "$program" || fail "the install over the running program changed it"

echo "quiet uninstall"
temporary_before=$(temporary_files)
uninstall_quietly HKLM "$shortcut"
[ ! -e "$program_files/Dremolan" ] ||
  fail "the program's folder is still there after the quiet uninstall: $(ls "$program_files/Dremolan")"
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
status=0
wine_run "$old_installer" /S || status=$?
[ "$status" != 0 ] || fail "the lower version's silent install over $version reported success"
[ "$(entry_value DisplayVersion)" = "$version" ] || fail "over $version the lower version registered '$(entry_value DisplayVersion)'"
cmp -s "$installed" "$program" || fail "the lower version's install replaced the program"
uninstall_quietly HKLM "$shortcut"

echo "install into a folder with every character a command line could misread"
special_windows='C:\R&D (x86) %PATH% ^! Şık ıi\Dremolan'
special="$drive/R&D (x86) %PATH% ^! Şık ıi/Dremolan"
installer_windows=$(wine_run winepath -w "$installer" 2>/dev/null | tr -d '\r')
# /D= takes the rest of the line, unquoted.
run_entry --command "\"$installer_windows\" /S /D=$special_windows"
cmp -s "$special/dremolan.exe" "$program" || fail "not installed into $special"
# (reg prints the entry in the console's code page, so that its Turkish
# letters may differ from ours, but alike in both.)
quiet=$(entry_value QuietUninstallString)
[ "$(entry_value UninstallString)" = "${quiet/ \/S/}" ] ||
  fail "uninstall entry: UninstallString '$(entry_value UninstallString)' is not the quiet one without /S"
temporary_before=$(temporary_files)
uninstall_quietly HKLM "$shortcut"
[ "$ran" = "running \"$special_windows\\uninstall.exe\" /S _?=$special_windows" ] ||
  fail "uninstall entry: the quiet uninstall ran $ran"
[ ! -e "$special" ] || fail "the folder $special is still there after the quiet uninstall: $(ls "$special")"
left=$(comm -13 <(echo "$temporary_before") <(temporary_files))
[ -z "$left" ] || fail "the uninstall left in TEMP: $left"

echo "install for the current user only"
before=$(find "$drive" | sort)
wine_run "$installer" /S /CurrentUser
user_shortcut=$(find "$drive/users" -ipath '*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Dremolan.lnk')
[ -n "$user_shortcut" ] || fail "no shortcut in the user's Start menu"
user_program=$(find "$drive/users" -ipath '*/AppData/Local/Programs/Dremolan/dremolan.exe')
[ -n "$user_program" ] && cmp -s "$user_program" "$program" || fail "not installed into the user's programs folder"
[ "$(entries_named_dremolan HKCU)" = 1 ] || fail "no uninstall entry in HKCU"
[ "$(entries_named_dremolan HKLM)" = 0 ] || fail "an install for the current user wrote an entry into HKLM"
outside=$(comm -13 <(echo "$before") <(find "$drive" | sort) | grep -v "^$drive/users/" || true)
[ -z "$outside" ] || fail "an install for the current user wrote outside the user's folders: $outside"
uninstall_quietly HKCU "$user_shortcut"
[ ! -e "$(dirname "$user_program")" ] || fail "the user's install is still there after the quiet uninstall"
# The installer's Turkish texts as it holds them (UTF-16): the finish page
# says ours, with its dotless i and single blanks, not NSIS's stock one.
echo "the installer's Turkish texts"
python3 - "$old_installer" <<'TEXTS' || fail "the installer's Turkish texts"
import sys
data = open(sys.argv[1], "rb").read()
def holds(text):
    return text.encode("utf-16-le") in data
# It runs with the rights the user has: only an administrator is asked
# whether it may have an administrator's.
assert b'requestedExecutionLevel level="highestAvailable"' in data, "it asks for other rights"
ours = "Dremolan 0.0.1 bilgisayarınıza kuruldu.\r\n\r\nKurulumu kapatmak için Bitir düğmesine tıklayın."
assert holds("Dremolan kurulumu tamamlandı"), "no Turkish finish title"
assert holds(ours), "no Turkish finish text"
for stock in ("bilgisayariniza", "  bilgisayar", "Litfen", "Tamamlandır"):
    assert not holds(stock), "NSIS's stock Turkish text: " + stock
TEXTS
echo "installer test passed"
