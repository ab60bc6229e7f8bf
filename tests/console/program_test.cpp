// The console program as a user runs it: the window's request table, the
// catalogue table, the CSV form, the command line and the exit statuses,
// under the C and the Turkish locale.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "request/failure_messages.h"
#include "request_cases.h"
#include "run_program.h"

namespace {

using console_test::Input;
using console_test::RunProgram;

struct Locale {
  const char* environment;
  const char* separator;
};

constexpr Locale kLocales[] = {{"LC_ALL=C", "."}, {"LC_ALL=tr_TR.UTF-8", ","}};

std::string WithSeparator(std::string text, const char* separator) {
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, separator);
  return text;
}

class RequestTableTest : public testing::TestWithParam<window_test::RequestCase> {};

// What the window shows for the request, and its grade, on one line; the
// exit status follows the colour.
TEST_P(RequestTableTest, PrintsWhatTheWindowShowsAndTheGrade) {
  const window_test::RequestCase& c = GetParam();
  for (const Locale& locale : kLocales) {
    const auto run =
        RunProgram({c.flow, c.length, c.diameter, c.pressure}, {}, {locale.environment});
    const std::string shown = WithSeparator(c.shown, locale.separator);
    EXPECT_EQ(run.out.rfind(shown + " bar", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(c.grade), std::string::npos) << run.out;
    // Words on standard error, or a loss that is no grade: a status of
    // its own.
    const bool warned = !run.err.empty() || c.grade == window_test::kNoGrade;
    const bool above = c.color == window_test::kDarkRedRgb;
    EXPECT_EQ(run.status, warned ? 3 : above ? 1 : 0) << locale.environment << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Requests, RequestTableTest, testing::ValuesIn(window_test::kRequestCases));

TEST(Request, TheTypicalRequestInWords) {
  const auto run =
      RunProgram({"10", "100", "53.0  (2\", DN 50)", " 7"}, {}, {"LC_ALL=tr_TR.UTF-8"});
  EXPECT_EQ(run.out, "0,199 bar: çok yüksek, 0,1 bar sınırının üstünde.\n");
  EXPECT_EQ(run.err, "") << "a catalogue item and a pressure item are read as meant";
}

TEST(Request, SaysOnStandardErrorWhatWasNotReadWhole) {
  const auto run = RunProgram({"10", "1.000", "53,0", "7,5"});
  EXPECT_EQ(run.out, "0.002 bar: kabul edilebilir, 0.1 bar sınırı içinde.\n");
  EXPECT_EQ(run.err,
            "uyarı: Boru Uzunluğu 1.000 yazıldı, 1 olarak okundu; nokta ondalık ayırıcıdır, binlik "
            "ayırıcı değil.\n"
            "uyarı: Boru İç Çapı 53,0 yazıldı, 53 olarak okundu; ondalık ayırıcı noktadır.\n"
            "uyarı: Giriş Basıncı 7,5 yazıldı, 7 olarak okundu; ondalık ayırıcı noktadır.\n");
  EXPECT_EQ(run.status, 3);
}

// What each answer is computed from decides its status: 0 and 1 only for
// texts read whole and a loss that is a grade.
TEST(Request, ExitStatusSaysWhatTheAnswerIs) {
  struct StatusCase {
    std::vector<std::string> arguments;
    int status;
    const char* out;
  };
  const StatusCase cases[] = {
      {{"10", "100", "68.8", "7"}, 0, "0.054 bar: kabul edilebilir, 0.1 bar sınırı içinde.\n"},
      {{"10", "100", "53", "7"}, 1, "0.199 bar: çok yüksek, 0.1 bar sınırının üstünde.\n"},
      {{"10", "50.5", "53", "7"},
       1,
       "0.1 bar (yuvarlanmadan 0.10031229): çok yüksek, 0.1 bar sınırının üstünde.\n"},
      {{"10", "100", "abc", "7"}, 3, "0.0 bar: sonuç değerlendirilemez, Boru İç Çapı sıfır.\n"},
      {{"10", "100", "53", "0"}, 3, "0.0 bar: sonuç değerlendirilemez, Giriş Basıncı sıfır.\n"},
      {{"10", "100", "1e-320", "7"}, 3, "0.0 bar: sonuç değerlendirilemez, Boru İç Çapı sıfır.\n"},
      {{"10", "0", "53", "7"}, 3, "0.0 bar: sonuç değerlendirilemez, Boru Uzunluğu sıfır.\n"},
      {{"10", "100", "53", "7 bar"}, 3, "0.199 bar: çok yüksek, 0.1 bar sınırının üstünde.\n"},
      {{"-5", "100", "53", "7"}, 2, ""},
  };
  for (const StatusCase& c : cases) {
    const auto run = RunProgram(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments[2] << " " << c.arguments[3];
    EXPECT_EQ(run.out, c.out);
  }
}

// The locale's separator comes from LC_ALL, else LC_NUMERIC, else LANG.
TEST(Request, SeparatorOfTheNumericLocale) {
  const std::vector<std::string> args{"10", "100", "53", "7"};
  EXPECT_EQ(RunProgram(args, {}, {"LANG=C", "LC_NUMERIC=tr_TR.UTF-8"}).out.substr(0, 5), "0,199");
  EXPECT_EQ(RunProgram(args, {}, {"LANG=tr_TR.UTF-8"}).out.substr(0, 5), "0,199");
  EXPECT_EQ(RunProgram(args, {}, {"LANG=tr_TR.UTF-8", "LC_ALL=C"}).out.substr(0, 5), "0.199");
  EXPECT_EQ(RunProgram(args, {}, {}).out.substr(0, 5), "0.199");
}

struct FailureCase {
  std::vector<std::string> arguments;
  std::string_view message;
};

// Failures end with 2 and the window's message, and nothing on standard
// output, in every form.
TEST(Failures, ExitTwoWithTheWindowsMessage) {
  const std::vector<FailureCase> cases = {
      {{"-5", "100", "53", "7"}, request::kInvalidArgumentMessage},
      {{"1e30", "100", "53", "7"}, request::kOverflowMessage},
      {{"10", "100", "1e-7", "7"}, request::kOverflowMessage},
      {{"1e400", "100", "53", "7"}, request::kOverflowMessage},
      {{"--tablo", "10", "100", "1e-44"}, request::kOverflowMessage},
  };
  for (const FailureCase& c : cases) {
    const auto run = RunProgram(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments[0];
    EXPECT_EQ(run.out, "") << c.arguments[0];
    EXPECT_EQ(run.err, "hata: " + std::string(c.message) + "\n") << c.arguments[0];
  }
}

TEST(CommandLine, BadUsageExitsTwoWithAHint) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{},
                                             {"10", "100", "53"},
                                             {"--tablo", "10", "100"},
                                             {"--csv", "x"},
                                             {"--tablo", "--csv"},
                                             {"--hesapla"},
                                             {"--csv", "--ondalik"},
                                             {"--csv", "--ondalik", "virgüller"},
                                             {"--ondalik", "nokta", "10", "100", "53", "7"},
                                             {"10", "100", "53", "\xFF"}}) {
    const auto run = RunProgram(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("hata: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("Ayrıntı için: dremolan-hesap --help"), std::string::npos) << run.err;
  }
}

TEST(CommandLine, HelpAndVersionInTheUsualForm) {
  const auto help = RunProgram({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Kullanım: dremolan-hesap DEBİ UZUNLUK ÇAP BASINÇ\n", 0), 0u)
      << help.out;
  for (const char* option : {"--tablo", "--csv", "--ondalik", "-h, --help", "--version",
                             "Çıkış durumu", "  3  ", "mutlak basınç"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(RunProgram({"-h"}).out, help.out);
  const auto version = RunProgram({"10", "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "dremolan-hesap (Dremolan) " DREMOLAN_VERSION "\n");
}

TEST(CommandLine, DoubleDashEndsTheOptions) {
  const auto run = RunProgram({"--", "--5", "100", "53", "7"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "0.0 bar: kabul edilebilir, 0.1 bar sınırı içinde.\n");
  EXPECT_EQ(run.err, "uyarı: Serbest Hava Debisi \"--5\" yazıldı, sayı yok; 0 olarak okundu.\n");
}

// Each table row is the calculation for that catalogue pipe; the last line
// names the first pipe within the limit.
struct TableCase {
  const char* flow;
  const char* length;
  const char* pressure;
  int status;
  std::string last_line;
};

// Every catalogue pipe's line, the loss aligned on its decimal separator,
// and the smallest pipe within the limit; the losses checked against the
// formula worked out apart from the program.
TEST(Table, EveryPipesLossAndTheSmallestWithinTheLimit) {
  const auto run = RunProgram({"--tablo", "10", "100", "7"}, {}, {"LC_ALL=tr_TR.UTF-8"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "6.2  (1/8\", DN 6)       9067,42 bar: çok yüksek, 0,1 bar sınırının üstünde.\n"
            "8.8  (1/4\", DN 8)      1574,087 bar: çok yüksek, 0,1 bar sınırının üstünde.\n"
            "12.5  (3/8\", DN 10)     272,202 bar: çok yüksek, 0,1 bar sınırının üstünde.\n"
            "16.0  (1/2\", DN 15)      79,221 bar: çok yüksek, 0,1 bar sınırının üstünde.\n"
            "21.6  (3/4\", DN 20)      17,667 bar: çok yüksek, 0,1 bar sınırının üstünde.\n"
            "27.2  (1\", DN 25)          5,58 bar: çok yüksek, 0,1 bar sınırının üstünde.\n"
            "35.9  (1 1/4\", DN 32)     1,393 bar: çok yüksek, 0,1 bar sınırının üstünde.\n"
            "41.8  (1 1/2\", DN 40)     0,651 bar: çok yüksek, 0,1 bar sınırının üstünde.\n"
            "53.0  (2\", DN 50)         0,199 bar: çok yüksek, 0,1 bar sınırının üstünde.\n"
            "68.8  (2 1/2\", DN 65)     0,054 bar: kabul edilebilir, 0,1 bar sınırı içinde.\n"
            "80.8  (3\", DN 80)         0,024 bar: kabul edilebilir, 0,1 bar sınırı içinde.\n"
            "105.3  (4\", DN 100)       0,006 bar: kabul edilebilir, 0,1 bar sınırı içinde.\n"
            "130.0  (5\", DN 125)       0,002 bar: kabul edilebilir, 0,1 bar sınırı içinde.\n"
            "155.4  (6\", DN 150)       0,001 bar: kabul edilebilir, 0,1 bar sınırı içinde.\n"
            "Sınır içinde kalan en küçük boru: 68.8  (2 1/2\", DN 65), 0,054 bar.\n");
}

TEST(Table, TheLastLineNamesTheSmallestPipeWithinTheLimitOrNone) {
  const std::vector<TableCase> cases = {
      {"5", "50", "7", 0, "Sınır içinde kalan en küçük boru: 41.8  (1 1/2\", DN 40), 0,09 bar."},
      {"100", "1000", "3", 1, "Hiçbir boru 0,1 bar sınırı içinde kalmıyor."},
      // Read as the window reads it, 7: the same pipe, with a warning.
      {"10", "100", "7,5", 3,
       "Sınır içinde kalan en küçük boru: 68.8  (2 1/2\", DN 65), 0,054 bar."},
  };
  for (const TableCase& c : cases) {
    const auto run =
        RunProgram({"--tablo", c.flow, c.length, c.pressure}, {}, {"LC_ALL=tr_TR.UTF-8"});
    EXPECT_EQ(run.status, c.status) << c.flow;
    ASSERT_FALSE(run.out.empty());
    const std::size_t last = run.out.rfind('\n', run.out.size() - 2);
    EXPECT_EQ(run.out.substr(last + 1), c.last_line + "\n");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 15);
  }
}

// No smallest pipe for a flow, length or pressure that means nothing.
TEST(Table, RefusesWhatIsNoPositiveNumber) {
  const std::vector<std::vector<std::string>> cases = {
      {"--tablo", "10", "100", "0"}, {"--tablo", "10", "100", ""},  {"--tablo", "10", "100", "-7"},
      {"--tablo", "-5", "100", "7"}, {"--tablo", "10", "abc", "7"}, {"--tablo", "0", "100", "7"},
  };
  const char* names[] = {"Giriş Basıncı",       "Giriş Basıncı", "Giriş Basıncı",
                         "Serbest Hava Debisi", "Boru Uzunluğu", "Serbest Hava Debisi"};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto run = RunProgram(cases[i]);
    EXPECT_EQ(run.status, 2) << i;
    EXPECT_EQ(run.out, "") << i;
    EXPECT_EQ(run.err.rfind(std::string("hata: --tablo için ") + names[i] +
                                " sıfırdan büyük bir sayı olmalı; \"",
                            0),
              0u)
        << run.err;
  }
}

TEST(Table, APipeThatCannotBeCalculatedSaysWhyAndTheOthersStand) {
  const auto run = RunProgram({"--tablo", "1e20", "1000", "7"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.rfind("6.2  (1/8\", DN 6)      hesaplanamadı: Sayı çok büyük", 0), 0u)
      << run.out;
  EXPECT_NE(run.out.find("155.4  (6\", DN 150)"), std::string::npos);
}

TEST(Csv, StatusIsTheWorstRowsAndTheSummaryGoesToStandardError) {
  const std::string rows = "debi;uzunluk;çap;basınç\r\n10;100;68.8;7\r\n";
  const auto within = RunProgram({"--csv"}, {rows, {}, {}});
  EXPECT_EQ(within.status, 0);
  EXPECT_EQ(within.out,
            "debi;uzunluk;çap;basınç;basınç kaybı (bar);değerlendirme;hata;uyarı\r\n"
            "10;100;68.8;7;0.054;kabul edilebilir, 0.1 bar sınırı içinde.;;\r\n");
  const auto above = RunProgram({"--csv"}, {rows + "10;100;53;7\r\n", {}, {}});
  EXPECT_EQ(above.status, 1);
  const auto failed = RunProgram({"--csv"}, {rows + "-5;100;53;7\r\n10;100;53;7\r\n", {}, {}});
  EXPECT_EQ(failed.status, 2);
  EXPECT_EQ(failed.err,
            "hata: 1 satır hesaplanamadı (ilki satır 3); nedeni satırın hata sütununda.\n");
  const auto warned = RunProgram({"--csv"}, {rows + "10;100;53;7,5 bar\r\n", {}, {}});
  EXPECT_EQ(warned.status, 3);
  const auto settled =
      RunProgram({"--csv", "--ondalik", "virgül"}, {"12;1.250;68,8;6,5\n", {}, {}});
  EXPECT_EQ(settled.status, 1);
  EXPECT_EQ(settled.out, "12;1.250;68,8;6,5;1.016;çok yüksek, 0.1 bar sınırının üstünde.;;\n");
}

}  // namespace
