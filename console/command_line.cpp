#include "console/command_line.h"

#include <string_view>

#include "console/csv_rows.h"
#include "console/request_forms.h"
#include "console/utf8.h"

namespace console {
namespace {

constexpr std::string_view kHelp =
    "Kullanım: dremolan-hesap DEBİ UZUNLUK ÇAP BASINÇ\n"
    "  veya:   dremolan-hesap --tablo DEBİ UZUNLUK BASINÇ\n"
    "  veya:   dremolan-hesap --csv < GİRDİ > ÇIKTI\n"
    "Basınçlı havanın düz bir borudaki basınç kaybını hesaplar ve 0.1 bar sınırına\n"
    "göre değerlendirir: Dremolan penceresinin hesabı, komut satırından.\n"
    "\n"
    "  DEBİ     serbest hava debisi, m³/dk\n"
    "  UZUNLUK  boru uzunluğu, m\n"
    "  ÇAP      boru iç çapı, mm: bir sayı ya da katalogdaki bir boru, örneğin\n"
    "           \"53.0  (2\\\", DN 50)\"\n"
    "  BASINÇ   giriş basıncı, bar (efektif)\n"
    "\n"
    "Metinler penceredeki girişler gibi okunur: baştaki sayı alınır, gerisi yok\n"
    "sayılır. Ondalık ayırıcı noktadır (7.5); virgül sayıyı bitirir: 7,5 metni 7\n"
    "olarak okunur. Kısmen okunan bir metin için standart hataya uyarı yazılır.\n"
    "Sonuç, yerel ayarın ondalık ayırıcısıyla yazılır.\n"
    "\n"
    "      --tablo    katalogdaki 14 borunun her biri için kaybı ve sınır içinde\n"
    "                 kalan en küçük boruyu yazar\n"
    "      --csv      standart girdiden \"debi;uzunluk;çap;basınç\" satırlarını okur\n"
    "                 (isteğe bağlı başlık satırı, CR LF ya da LF) ve her satırı\n"
    "                 kayıp, değerlendirme ve hata sütunları eklenmiş olarak yazar\n"
    "      --help     bu yardımı gösterir ve çıkar\n"
    "      --version  sürüm bilgisini gösterir ve çıkar\n"
    "\n"
    "Çıkış durumu: 0 kayıp sınır içinde (--tablo: bir boru sınır içinde; --csv:\n"
    "her satır sınır içinde), 1 sınırın üstünde, 2 hesap yapılamadı ya da komut\n"
    "satırı yanlış.\n";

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
  for (const std::string& argument : arguments) {
    if (options_ended || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
      texts.push_back(argument);
    } else if (argument == "--") {
      options_ended = true;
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
      return AnswerCsv(separator, streams);
  }
  return kFailed;
}

}  // namespace console
