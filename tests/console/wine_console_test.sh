#!/usr/bin/env bash
# The Windows console program under Wine, on a few rows of each form: the
# request, the catalogue table and CSV rows, in the default and the Turkish
# locale; UTF-8 on standard output, arguments in UTF-16 turned into UTF-8,
# CR LF kept as it came, and the exit statuses.
#
#   wine_console_test.sh PROGRAM.exe
set -euo pipefail
program=$1
top=$(cd "$(dirname "$0")/../.." && pwd)
trap 'echo "FAILED at line $LINENO: $BASH_COMMAND" >&2' ERR
fail() { echo "FAILED: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the program with a locale; sets out, err and status.
run() {
  local locale=$1
  shift
  status=0
  LC_ALL=$locale "$top/scripts/wine-run" "$program" "$@" <"$work/in" >"$work/out" 2>"$work/err" || status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}
expect() {  # what, expected, actual
  [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}
: >"$work/in"

run C 10 100 '53.0  (2", DN 50)' ' 7'
expect "request in C" '0.199 bar: çok yüksek, 0.1 bar sınırının üstünde.' "$out"
expect "status above the limit" 1 "$status"
expect "no warning for a catalogue item" '' "$err"

run tr_TR.UTF-8 10 100 68.8 '7,5 ç'
expect "request in Turkish" '0,054 bar: kabul edilebilir, 0,1 bar sınırı içinde.' "$out"
expect "status of an answer with warnings" 3 "$status"
expect "warning on a text read in part" \
  'uyarı: Giriş Basıncı 7,5 yazıldı, 7 olarak okundu; ondalık ayırıcı noktadır.' "$err"

run tr_TR.UTF-8 --tablo 10 100 7
expect "table rows" 15 "$(wc -l <"$work/out")"
expect "table's last line" 'Sınır içinde kalan en küçük boru: 68.8  (2 1/2", DN 65), 0,054 bar.' \
  "$(tail -n 1 "$work/out")"
expect "table status" 0 "$status"

run C -5 100 53 7
expect "failure status" 2 "$status"
expect "nothing on standard output after a failure" '' "$out"
case "$err" in
  'hata: Geçersiz değer: bu girişlerle hesap yapılamaz.'*) ;;
  *) fail "failure message: '$err'" ;;
esac

printf 'debi;uzunluk;çap;basınç\r\n10;100;"53.0  (2"", DN 50)"; 7\r\n10,5;100,25;53;7,5\r\n-5;100;53;7\r\n' >"$work/in"
run tr_TR.UTF-8 --csv
printf 'debi;uzunluk;çap;basınç;basınç kaybı (bar);değerlendirme;hata;uyarı\r\n10;100;"53.0  (2"", DN 50)"; 7;0,199;çok yüksek, 0,1 bar sınırının üstünde.;;\r\n10,5;100,25;53;7,5;0,203;çok yüksek, 0,1 bar sınırının üstünde.;;\r\n-5;100;53;7;;;Geçersiz değer: bu girişlerle hesap yapılamaz. Serbest hava debisi negatif olamaz.;\r\n' >"$work/expected"
cmp -s "$work/expected" "$work/out" || fail "CSV rows: $(od -c "$work/out" | head -n 20)"
expect "CSV status with a failed row" 2 "$status"
echo "console program under Wine: passed"
