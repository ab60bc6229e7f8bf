#include "console/command_line.h"

#include <string_view>

#include "console/csv_rows.h"
#include "console/request_forms.h"
#include "console/sheet_number.h"
#include "console/utf8.h"

namespace console {
namespace {

constexpr std::string_view kHelp =
    "Kullanım: dremolan-hesap DEBİ UZUNLUK ÇAP BASINÇ\n"
    "  veya:   dremolan-hesap --tablo DEBİ UZUNLUK BASINÇ\n"
    "  veya:   dremolan-hesap --csv [--ondalik virgül|nokta] < GİRDİ > ÇIKTI\n"
    "Basınçlı havanın düz bir borudaki basınç kaybını hesaplar ve 0.1 bar sınırına\n"
    "göre değerlendirir: Dremolan penceresinin hesabı, komut satırından.\n"
    "\n"
    "  DEBİ     serbest hava debisi, m³/dk\n"
    "  UZUNLUK  boru uzunluğu, m\n"
    "  ÇAP      boru iç çapı, mm: bir sayı ya da katalogdaki bir boru, örneğin\n"
    "           \"53.0  (2\\\", DN 50)\"\n"
    "  BASINÇ   giriş basıncı, bar (efektif): yazıldığı gibi formüle girer.\n"
    "           Yayımlanmış tablolar ve grafikler mutlak basınç (efektif +\n"
    "           1,01325 bar) kullanır; 7 bar efektifte buradaki kayıp onlarınkinden\n"
    "           %14,5 büyüktür.\n"
    "\n"
    "Tek istek ve --tablo, metinleri penceredeki girişler gibi okur; tek isteğin\n"
    "yanıtı pencerenin yanıtıdır. Baştaki sayı alınır, gerisi yok sayılır; ondalık\n"
    "ayırıcı noktadır (7.5), virgül sayıyı bitirir: 7,5 metni 7 olarak okunur.\n"
    "Bütünüyle sayı olarak okunmayan her metin için (boş, sayı yok, virgül ve\n"
    "rakam, birim ya da harf, ASCII olmayan rakam ya da işaret, 1.000 gibi bir\n"
    "gruplama) standart hataya ne yazıldığını ve ne okunduğunu söyleyen bir uyarı\n"
    "yazılır. Çap, basınç ya da uzunluk sıfır ya da negatifse sonuç\n"
    "değerlendirilemez. Sonuç, yerel ayarın ondalık ayırıcısıyla yazılır.\n"
    "\n"
    "  -h, --help     bu yardımı gösterir ve çıkar\n"
    "      --version  sürüm bilgisini gösterir ve çıkar\n"
    "      --tablo    katalogdaki 14 borunun her biri için kaybı ve sınır içinde\n"
    "                 kalan en küçük boruyu yazar; debi, uzunluk ve basınç sıfırdan\n"
    "                 büyük bir sayı olmalıdır\n"
    "      --csv      standart girdiden \"debi;uzunluk;çap;basınç\" satırlarını okur\n"
    "                 (isteğe bağlı başlık satırı, CR LF ya da LF; UTF-8, BOM'lu\n"
    "                 UTF-16 ya da Windows-1254) ve her satırı kayıp, değerlendirme,\n"
    "                 hata ve uyarı sütunları eklenmiş olarak yazar. Sayılar\n"
    "                 tabloların yazdığı gibi okunur: virgül ondalık ayırıcıdır\n"
    "                 (10,5), virgülden önceki noktalar binlik ayırıcıdır (2.500,5),\n"
    "                 başka bir nokta ondalık noktasıdır (68.8). 1.250 gibi iki\n"
    "                 türlü okunabilen bir alanın satırı, --ondalik ile\n"
    "                 belirtilmedikçe hesaplanmaz.\n"
    "      --ondalik virgül\n"
    "                 --csv için: ondalık ayırıcı virgüldür, her nokta binlik\n"
    "                 ayırıcıdır (1.250 = 1250)\n"
    "      --ondalik nokta\n"
    "                 --csv için: ondalık ayırıcı noktadır, her virgül binlik\n"
    "                 ayırıcıdır (1.250 = 1,25; 1,250 = 1250)\n"
    "\n"
    "Çıkış durumu:\n"
    "  0  hesaplandı, her metin bütünüyle okundu, kayıp sınır içinde (--tablo: bir\n"
    "     boru sınır içinde; --csv: her satır sınır içinde)\n"
    "  1  hesaplandı, kayıp sınırın üstünde (--csv: bir satır), uyarı yok\n"
    "  2  hesap yapılamadı (--csv: bir satır hesaplanamadı), girdi reddedildi ya da\n"
    "     komut satırı yanlış\n"
    "  3  hesaplandı, ama uyarılarla: bir metin bütünüyle okunmadı ya da bir sonuç\n"
    "     değerlendirilemez; değerlendirme çıktıdadır\n";

constexpr std::string_view kVersion = "dremolan-hesap (Dremolan) " DREMOLAN_VERSION "\n";

enum class Form { Request, Table, Csv };

int UsageError(const Streams& streams, const std::string& words) {
  Fail(streams, words + "\nAyrıntı için: dremolan-hesap --help");
  return kFailed;
}

std::string Count(std::size_t count) { return std::to_string(count) + " verildi."; }

}  // namespace

int Run(const std::vector<std::string>& arguments, const std::string& separator,
        const Streams& streams) {
  Form form = Form::Request;
  bool table = false;
  bool csv = false;
  bool options_ended = false;
  std::vector<std::string_view> texts;
  DecimalMark decimal_mark = DecimalMark::Either;
  bool mark_given = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!options_ended && argument == "-h") {
      return WriteAll(streams.out, kHelp) ? kWithinLimit : OutputFailed(streams);
    }
    if (options_ended || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
      texts.push_back(argument);
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument == "--ondalik" || argument.rfind("--ondalik=", 0) == 0) {
      std::string_view mark;
      if (argument == "--ondalik") {
        if (++i == arguments.size())
          return UsageError(streams, "--ondalik bir değer ister: virgül ya da nokta.");
        mark = arguments[i];
      } else {
        mark = std::string_view(argument).substr(10);
      }
      if (mark == "virgül" || mark == "virgul") {
        decimal_mark = DecimalMark::Comma;
      } else if (mark == "nokta") {
        decimal_mark = DecimalMark::Point;
      } else {
        std::string words = "--ondalik virgül ya da nokta olmalı, ";
        AppendQuoted(words, mark);
        return UsageError(streams, words + " verildi.");
      }
      mark_given = true;
    } else if (argument == "--help") {
      return WriteAll(streams.out, kHelp) ? kWithinLimit : OutputFailed(streams);
    } else if (argument == "--version") {
      return WriteAll(streams.out, kVersion) ? kWithinLimit : OutputFailed(streams);
    } else if (argument == "--tablo") {
      table = true;
    } else if (argument == "--csv") {
      csv = true;
    } else {
      std::string words = "bilinmeyen seçenek ";
      AppendQuoted(words, argument);
      return UsageError(streams, words + ".");
    }
  }
  if (table && csv) return UsageError(streams, "--tablo ile --csv birlikte kullanılamaz.");
  if (mark_given && !csv) {
    return UsageError(streams,
                      "--ondalik yalnızca --csv ile kullanılır: tek istek ve --tablo metinleri "
                      "penceredeki gibi okur, ondalık ayırıcı noktadır.");
  }
  if (table) form = Form::Table;
  if (csv) form = Form::Csv;
  for (std::string_view text : texts) {
    if (!IsValidUtf8(text)) {
      std::string words = "metin geçerli UTF-8 değil: ";
      AppendQuoted(words, text);
      return UsageError(streams, words + ".");
    }
  }

  switch (form) {
    case Form::Request:
      if (texts.size() != 4) {
        return UsageError(streams,
                          "4 metin gerekli (DEBİ UZUNLUK ÇAP BASINÇ), " + Count(texts.size()));
      }
      return AnswerRequest({texts[0], texts[1], texts[2], texts[3]}, separator, streams);
    case Form::Table:
      if (texts.size() != 3) {
        return UsageError(
            streams, "--tablo için 3 metin gerekli (DEBİ UZUNLUK BASINÇ), " + Count(texts.size()));
      }
      return AnswerTable(texts[0], texts[1], texts[2], separator, streams);
    case Form::Csv:
      if (!texts.empty()) {
        return UsageError(streams, "--csv metin almaz: satırlar standart girdiden okunur.");
      }
      return AnswerCsv(separator, decimal_mark, streams);
  }
  return kFailed;
}

}  // namespace console
