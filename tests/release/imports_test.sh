#!/usr/bin/env bash
# The import check passes the program, and refuses a program that imports
# what Windows XP lacks, naming each such import, and one that imports by
# name what XP exports by ordinal only.
#
#   imports_test.sh CHECK ARCH PROGRAM VISTA_PROGRAM ORDINAL_PROGRAM
set -uo pipefail
check=$1 arch=$2 program=$3 vista_program=$4 ordinal_program=$5
fail() { echo "FAILED: $*" >&2; exit 1; }

"$check" "$arch" "$program" || fail "the program imports what Windows XP lacks"

refused=$("$check" "$arch" "$vista_program" 2>&1 >/dev/null)
status=$?
[ "$status" = 1 ] || fail "the check ended with $status on $vista_program: $refused"
for name in GetLocaleInfoEx GetTickCount64; do
  grep -q "imports $name, which Windows XP does not have" <<<"$refused" || fail "$name not refused: $refused"
done
echo "the check refuses: $refused"

refused=$("$check" "$arch" "$ordinal_program" 2>&1 >/dev/null)
status=$?
[ "$status" = 1 ] || fail "the check ended with $status on $ordinal_program: $refused"
for name in SetWindowSubclass DefSubclassProc RemoveWindowSubclass; do
  grep -q "imports $name from comctl32.dll by name; Windows XP exports it by ordinal only" <<<"$refused" ||
    fail "$name by name not refused: $refused"
done
echo "the check refuses: $refused"
