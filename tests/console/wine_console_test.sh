#!/usr/bin/env bash
# The Windows console program under Wine, on a few rows of each form: the
# request, the catalogue table and CSV rows, in the default and the Turkish
# locale; text to a file or a pipe in the console's code page (Wine gives a
# program run from here no console, so that is the OEM code page of the
# locale: 437 by default, 857 in Turkish, as in a Turkish cmd), CSV rows in
# UTF-8 after a byte order mark, arguments in UTF-16 turned into UTF-8, CR
# LF kept as it came, /? for the help, and the exit statuses.
#
#   wine_console_test.sh PROGRAM.exe
set -euo pipefail
program=$1
top=$(cd "$(dirname "$0")/../.." && pwd)
trap 'echo "FAILED at line $LINENO: $BASH_COMMAND" >&2' ERR
fail() { echo "FAILED: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the program with a locale; sets out and err, read in the locale's
# code page, and status.
run() {
  local locale=$1 code_page=CP437
  [ "$locale" = tr_TR.UTF-8 ] && code_page=CP857
  shift
  status=0
  LC_ALL=$locale "$top/scripts/wine-run" "$program" "$@" <"$work/in" >"$work/out" 2>"$work/err" || status=$?
  out=$(iconv -f "$code_page" -t UTF-8 "$work/out")
  err=$(iconv -f "$code_page" -t UTF-8 "$work/err")
}
expect() {  # what, expected, actual
  [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}
: >"$work/in"

run C 10 100 '53.0  (2", DN 50)' ' 7'
# Code page 437 has no dotless i: the nearest letter stands for it.
expect "request in C" '0.199 bar: çok yüksek, 0.1 bar sinirinin üstünde.' "$out"
expect "status above the limit" 1 "$status"
expect "no warning for a catalogue item" '' "$err"

run tr_TR.UTF-8 10 100 68.8 '7,5 ç'
expect "request in Turkish" '0,054 bar: kabul edilebilir, 0,1 bar sınırı içinde.' "$out"
expect "status of an answer with warnings" 3 "$status"
expect "warning on a text read in part" \
  'uyarı: Giriş Basıncı 7,5 yazıldı, 7 olarak okundu; ondalık ayırıcı noktadır.' "$err"

# Through a pipe, as findstr and more read it in a Turkish console.
piped=$({ LC_ALL=tr_TR.UTF-8 "$top/scripts/wine-run" "$program" 10 100 53 7 </dev/null || :; } |
  od -An -tx1 | tr -d ' \n')
case "$piped" in
  *876f6b2079816b73656b*) ;;  # "çok yüksek" in code page 857
  *) fail "not code page 857 through a pipe: $piped" ;;
esac

run tr_TR.UTF-8 '/?'
expect "status of /?" 0 "$status"
expect "help of /?" 'Kullanım: dremolan-hesap DEBİ UZUNLUK ÇAP BASINÇ' "$(head -n 1 <<<"$out")"

run tr_TR.UTF-8 --tablo 10 100 7
expect "table rows" 15 "$(wc -l <"$work/out")"
expect "table's last line" 'Sınır içinde kalan en küçük boru: 68.8  (2 1/2", DN 65), 0,054 bar.' \
  "$(tail -n 1 <<<"$out")"
expect "table status" 0 "$status"

run C -5 100 53 7
expect "failure status" 2 "$status"
expect "nothing on standard output after a failure" '' "$out"
case "$err" in
  'hata: Geçersiz deger: bu girislerle hesap yapilamaz.'*) ;;  # in code page 437
  *) fail "failure message: '$err'" ;;
esac

printf 'debi;uzunluk;çap;basınç\r\n10;100;"53.0  (2"", DN 50)"; 7\r\n10,5;100,25;53;7,5\r\n-5;100;53;7\r\n' >"$work/in"
run tr_TR.UTF-8 --csv
printf '\xef\xbb\xbfdebi;uzunluk;çap;basınç;basınç kaybı (bar);değerlendirme;hata;uyarı\r\n10;100;"53.0  (2"", DN 50)"; 7;0,199;çok yüksek, 0,1 bar sınırının üstünde.;;\r\n10,5;100,25;53;7,5;0,203;çok yüksek, 0,1 bar sınırının üstünde.;;\r\n-5;100;53;7;;;Geçersiz değer: bu girişlerle hesap yapılamaz. Serbest hava debisi negatif olamaz.;\r\n' >"$work/expected"
# UTF-8 with its byte order mark, for Excel, though the input had none.
cmp -s "$work/expected" "$work/out" || fail "CSV rows: $(od -c "$work/out" | head -n 20)"
expect "CSV status with a failed row" 2 "$status"
echo "console program under Wine: passed"
