#include "console/command_line.h"

#include <string_view>

#include "console/answer_options.h"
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
    "  -h, --help, /? bu yardımı gösterir ve çıkar\n"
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
    "Boru boyutlandırma seçenekleri, tek istek, --tablo ve --csv için (--hiz-siniri\n"
    "yalnızca --tablo ve --csv için). Biri verildiğinde --tablo ve --csv kaybın\n"
    "yanında havanın borudaki hızını da yazar (--csv'de kayıptan sonra \"hız (m/s)\"\n"
    "sütunu) ve her çıktı neyle hesaplandığını söyler: --tablo ilk satırında\n"
    "(basınç, sınırlar, debi birimi), --csv başlığın kayıp sütununda, tek istek\n"
    "satırının sonunda. Seçeneklerin sayısında ondalık ayırıcı nokta ya da virgül\n"
    "olabilir.\n"
    "      --sinir BAR|YÜZDE\n"
    "                 kayıp sınırı: bar olarak (0.03) ya da giriş basıncının yüzdesi\n"
    "                 olarak (5%); verilmezse pencerenin 0,1 bar sınırı\n"
    "      --hiz-siniri M/S\n"
    "                 hız sınırı, değerlendirmeye katılır: --tablo her iki sınır\n"
    "                 içinde kalan en küçük boruyu ve hangi sınırın belirlediğini\n"
    "                 yazar; --csv'de hızı sınırın üstündeki satır sınırın üstündedir\n"
    "      --mutlak   basınç efektif olarak yazılır, formüle ve hıza efektif +\n"
    "                 1,01325 bar olarak girer: yayımlanmış tabloların hesabı\n"
    "      --debi-birimi m3/dk|l/s|m3/sa\n"
    "                 debinin birimi (varsayılan m3/dk); hesaptan önce m³/dk'ya\n"
    "                 çevrilir\n"
    "Hız, havanın giriş basıncındaki ortalama hızıdır, m/s, bir ondalıkla:\n"
    "v = Q / 60 · 1,01325 / (p + 1,01325) / (π d² / 4), d metre olarak.\n"
    "\n"
    "Çıkış durumu:\n"
    "  0  hesaplandı, her metin bütünüyle okundu, kayıp sınır içinde (--tablo: bir\n"
    "     boru sınır içinde; --csv: her satır sınır içinde; --hiz-siniri ile hız da)\n"
    "  1  hesaplandı, kayıp ya da hız sınırın üstünde (--csv: bir satır), uyarı yok\n"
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

// What the options chose.
struct Choices {
  AnswerOptions options;
  DecimalMark decimal_mark = DecimalMark::Either;
  bool mark_given = false;
};

bool ReadDecimalMark(std::string_view value, Choices& choices) {
  if (value == "virgül" || value == "virgul") {
    choices.decimal_mark = DecimalMark::Comma;
  } else if (value == "nokta") {
    choices.decimal_mark = DecimalMark::Point;
  } else {
    return false;
  }
  choices.mark_given = true;
  return true;
}

// An option that takes a value, "--name value" or "--name=value": how it is
// read, and what is said of a wrong value (before it) and of none.
struct ValuedOption {
  std::string_view name;
  bool (*read)(std::string_view value, Choices& choices);
  std::string_view wrong;
  std::string_view missing;
};

constexpr ValuedOption kValuedOptions[] = {
    {"--ondalik", ReadDecimalMark, "--ondalik virgül ya da nokta olmalı, ",
     "--ondalik bir değer ister: virgül ya da nokta."},
    {"--sinir", [](std::string_view v, Choices& c) { return ReadLossLimit(v, c.options); },
     "--sinir sıfırdan büyük bir sayı olmalı: bar (0.03 ya da 0,03) ya da giriş basıncının "
     "yüzdesi (5%); ",
     "--sinir bir değer ister: bar (0.03) ya da yüzde (5%)."},
    {"--hiz-siniri", [](std::string_view v, Choices& c) { return ReadSpeedLimit(v, c.options); },
     "--hiz-siniri sıfırdan büyük bir sayı olmalı, m/s (6 ya da 7,5); ",
     "--hiz-siniri bir değer ister: m/s (6)."},
    {"--debi-birimi", [](std::string_view v, Choices& c) { return ReadFlowUnit(v, c.options); },
     "--debi-birimi m3/dk, l/s ya da m3/sa olmalı, ",
     "--debi-birimi bir değer ister: m3/dk, l/s ya da m3/sa."},
};

// The valued option argument names, as "--name" or "--name=…", or null.
const ValuedOption* Valued(std::string_view argument) {
  for (const ValuedOption& option : kValuedOptions) {
    if (argument.substr(0, option.name.size()) != option.name) continue;
    if (argument.size() == option.name.size() || argument[option.name.size()] == '=') {
      return &option;
    }
  }
  return nullptr;
}

}  // namespace

int Run(const std::vector<std::string>& arguments, const std::string& separator,
        const Streams& streams) {
  Form form = Form::Request;
  bool table = false;
  bool csv = false;
  bool options_ended = false;
  std::vector<std::string_view> texts;
  Choices choices;
  AnswerOptions& options = choices.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // -h and Windows' own /? ask for the help on every system: neither is
    // a number a text could mean.
    if (!options_ended && (argument == "-h" || argument == "/?")) {
      return WriteAll(streams.out, kHelp) ? kWithinLimit : OutputFailed(streams);
    }
    if (options_ended || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
      texts.push_back(argument);
      continue;
    }
    // An option that takes a value: "--name value" or "--name=value".
    std::string_view value;
    const auto takes = [&](std::string_view name) {
      if (argument == name) {
        if (i + 1 == arguments.size()) return false;
        value = arguments[++i];
        return true;
      }
      if (argument.size() > name.size() && argument.compare(0, name.size(), name) == 0 &&
          argument[name.size()] == '=') {
        value = std::string_view(argument).substr(name.size() + 1);
        return true;
      }
      return false;
    };
    if (argument == "--") {
      options_ended = true;
    } else if (const ValuedOption* valued = Valued(argument)) {
      if (!takes(valued->name)) return UsageError(streams, std::string(valued->missing));
      if (!valued->read(value, choices)) {
        std::string words(valued->wrong);
        AppendQuoted(words, value);
        return UsageError(streams, words + " verildi.");
      }
    } else if (argument == "--mutlak") {
      options.absolute = true;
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
  if (choices.mark_given && !csv) {
    return UsageError(streams,
                      "--ondalik yalnızca --csv ile kullanılır: tek istek ve --tablo metinleri "
                      "penceredeki gibi okur, ondalık ayırıcı noktadır.");
  }
  if (options.speed_limit_given && !table && !csv) {
    return UsageError(streams,
                      "--hiz-siniri yalnızca --tablo ve --csv ile kullanılır: tek istek hızı "
                      "yazmaz.");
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
      return AnswerRequest({texts[0], texts[1], texts[2], texts[3]}, separator, streams, options);
    case Form::Table:
      if (texts.size() != 3) {
        return UsageError(
            streams, "--tablo için 3 metin gerekli (DEBİ UZUNLUK BASINÇ), " + Count(texts.size()));
      }
      return AnswerTable(texts[0], texts[1], texts[2], separator, streams, options);
    case Form::Csv:
      if (!texts.empty()) {
        return UsageError(streams, "--csv metin almaz: satırlar standart girdiden okunur.");
      }
      return AnswerCsv(separator, choices.decimal_mark, streams, options);
  }
  return kFailed;
}

}  // namespace console
