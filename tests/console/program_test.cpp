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
  for (const char* option :
       {"--tablo", "--csv", "--ondalik", "-h, --help, /?", "--version", "Çıkış durumu", "  3  ",
        "mutlak basınç", "--sinir", "--hiz-siniri", "--mutlak", "--debi-birimi", "hız (m/s)"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(RunProgram({"-h"}).out, help.out);
  const auto slash = RunProgram({"/?"});
  EXPECT_EQ(slash.status, 0);
  EXPECT_EQ(slash.out, help.out);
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

// The engineer's options, each run under the Turkish locale with literal
// expectations: what is written, on which stream, and the status.
struct OptionCase {
  std::vector<std::string> arguments;
  std::string in;  // standard input, for --csv
  int status;
  std::string out;
  std::string err;
};

TEST(Options, AnswerWithTheLimitsUnitAndPressureGiven) {
  const std::vector<OptionCase> cases = {
      {{"--sinir", "0.03", "10", "100", "53", "7"},
       "",
       1,
       "0,199 bar: çok yüksek, 0,03 bar sınırının üstünde; basınç: efektif, yazıldığı gibi.\n",
       ""},
      {{"10", "100", "53", "7", "--sinir=5%"},
       "",
       0,
       "0,199 bar: kabul edilebilir, 0,35 bar sınırı (%5) içinde; basınç: efektif, yazıldığı "
       "gibi.\n",
       ""},
      // The window's limit, named by the option: the window's grade.
      {{"--sinir", "0,1", "10", "50.5", "53", "7"},
       "",
       1,
       "0,1 bar (yuvarlanmadan 0,10031229): çok yüksek, 0,1 bar sınırının üstünde; basınç: "
       "efektif, yazıldığı gibi.\n",
       ""},
      // A share of the absolute pressure: 5 % of 8.01325 bar.
      {{"--mutlak", "--sinir", "%5", "10", "100", "53", "7"},
       "",
       0,
       "0,174 bar: kabul edilebilir, 0,401 bar sınırı (%5) içinde; basınç: mutlak (efektif + "
       "1,01325 bar).\n",
       ""},
      {{"--debi-birimi", "m3/sa", "600", "100", "53", "7"},
       "",
       1,
       "0,199 bar: çok yüksek, 0,1 bar sınırının üstünde; basınç: efektif, yazıldığı gibi; debi: "
       "m³/sa.\n",
       ""},
      // A gauge pressure of 0 is the atmosphere's, a grade, when it is made absolute.
      {{"--mutlak", "10", "100", "53", "0"},
       "",
       1,
       "1,372 bar: çok yüksek, 0,1 bar sınırının üstünde; basınç: mutlak (efektif + 1,01325 "
       "bar).\n",
       ""},
      {{"--mutlak", "10", "100", "abc", "7"},
       "",
       3,
       "0,0 bar: sonuç değerlendirilemez, Boru İç Çapı sıfır; basınç: mutlak (efektif + 1,01325 "
       "bar).\n",
       "uyarı: Boru İç Çapı \"abc\" yazıldı, sayı yok; 0 olarak okundu.\n"},
      {{"--tablo", "--sinir", "1%", "10", "100", "7"},
       "",
       0,
       "basınç: efektif, yazıldığı gibi; kayıp sınırı: 0,07 bar (%1); debi: m³/dk.\n"
       "6.2  (1/8\", DN 6)       9067,42 bar  698,0 m/s: çok yüksek, 0,07 bar sınırının (%1) "
       "üstünde.\n"
       "8.8  (1/4\", DN 8)      1574,087 bar  346,5 m/s: çok yüksek, 0,07 bar sınırının (%1) "
       "üstünde.\n"
       "12.5  (3/8\", DN 10)     272,202 bar  171,7 m/s: çok yüksek, 0,07 bar sınırının (%1) "
       "üstünde.\n"
       "16.0  (1/2\", DN 15)      79,221 bar  104,8 m/s: çok yüksek, 0,07 bar sınırının (%1) "
       "üstünde.\n"
       "21.6  (3/4\", DN 20)      17,667 bar   57,5 m/s: çok yüksek, 0,07 bar sınırının (%1) "
       "üstünde.\n"
       "27.2  (1\", DN 25)          5,58 bar   36,3 m/s: çok yüksek, 0,07 bar sınırının (%1) "
       "üstünde.\n"
       "35.9  (1 1/4\", DN 32)     1,393 bar   20,8 m/s: çok yüksek, 0,07 bar sınırının (%1) "
       "üstünde.\n"
       "41.8  (1 1/2\", DN 40)     0,651 bar   15,4 m/s: çok yüksek, 0,07 bar sınırının (%1) "
       "üstünde.\n"
       "53.0  (2\", DN 50)         0,199 bar    9,6 m/s: çok yüksek, 0,07 bar sınırının (%1) "
       "üstünde.\n"
       "68.8  (2 1/2\", DN 65)     0,054 bar    5,7 m/s: kabul edilebilir, 0,07 bar sınırı (%1) "
       "içinde.\n"
       "80.8  (3\", DN 80)         0,024 bar    4,1 m/s: kabul edilebilir, 0,07 bar sınırı (%1) "
       "içinde.\n"
       "105.3  (4\", DN 100)       0,006 bar    2,4 m/s: kabul edilebilir, 0,07 bar sınırı (%1) "
       "içinde.\n"
       "130.0  (5\", DN 125)       0,002 bar    1,6 m/s: kabul edilebilir, 0,07 bar sınırı (%1) "
       "içinde.\n"
       "155.4  (6\", DN 150)       0,001 bar    1,1 m/s: kabul edilebilir, 0,07 bar sınırı (%1) "
       "içinde.\n"
       "Sınır içinde kalan en küçük boru: 68.8  (2 1/2\", DN 65), 0,054 bar, 5,7 m/s.\n",
       ""},
      {{"--csv", "--hiz-siniri", "6", "--sinir", "0.03"},
       "debi;uzunluk;çap;basınç\r\n10;100;80,8;7\r\n10;100;68,8;7\r\n10;100;68,8;7 bar\r\n",
       3,
       "debi;uzunluk;çap;basınç;\"basınç kaybı (bar; basınç: efektif, yazıldığı gibi)\";hız "
       "(m/s);değerlendirme;hata;uyarı\r\n"
       "10;100;80,8;7;0,024;4,1;kabul edilebilir, kayıp 0,03 bar sınırı içinde, hız 6 m/s sınırı "
       "içinde.;;\r\n"
       "10;100;68,8;7;0,054;5,7;kayıp çok yüksek, kayıp 0,03 bar sınırının üstünde, hız 6 m/s "
       "sınırı içinde.;;\r\n"
       "10;100;68,8;7 bar;0,054;5,7;kayıp çok yüksek, kayıp 0,03 bar sınırının üstünde, hız 6 m/s "
       "sınırı içinde.;;\"Uyarı: Giriş Basıncı \"\"7 bar\"\" yazıldı, 7 olarak okundu; \"\"bar\"\" "
       "yok sayıldı.\"\r\n",
       "uyarı: 1 satırda uyarı var (ilki satır 4); ayrıntısı satırın uyarı sütununda.\n"},
      {{"--csv", "--debi-birimi", "l/s"},
       "140;33,4;80;7\n",
       0,
       "140;33,4;80;7;0,006;3,5;kabul edilebilir, 0,1 bar sınırı içinde.;;\n",
       "uyarı: girdide başlık satırı yok: kayıp sütunundan sonraki sütun hızdır (m/s); basınç: "
       "efektif, yazıldığı gibi; debi: l/s.\n"},
  };
  for (const OptionCase& c : cases) {
    const auto run = RunProgram(c.arguments, {c.in, {}, {}}, {"LC_ALL=tr_TR.UTF-8"});
    EXPECT_EQ(run.out, c.out) << c.arguments[0] << " " << c.arguments[1];
    EXPECT_EQ(run.err, c.err) << c.arguments[0] << " " << c.arguments[1];
    EXPECT_EQ(run.status, c.status) << c.arguments[0] << " " << c.arguments[1];
  }
}

// Checked apart from the program (the formula in double over the inputs
// and results stored in single), every line literal.
TEST(Options, TheTableWithBothLimitsNamesTheOneThatDecided) {
  const auto run =
      RunProgram({"--tablo", "--mutlak", "--sinir", "0.03", "--hiz-siniri", "6", "10", "100", "7"},
                 {}, {"LC_ALL=tr_TR.UTF-8"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "basınç: mutlak (efektif + 1,01325 bar); kayıp sınırı: 0,03 bar; hız sınırı: 6 m/s; "
            "debi: m³/dk.\n"
            "6.2  (1/8\", DN 6)      7920,874 bar  698,0 m/s: kayıp ve hız çok yüksek, kayıp 0,03 "
            "bar sınırının üstünde, hız 6 m/s sınırının üstünde.\n"
            "8.8  (1/4\", DN 8)      1375,049 bar  346,5 m/s: kayıp ve hız çok yüksek, kayıp 0,03 "
            "bar sınırının üstünde, hız 6 m/s sınırının üstünde.\n"
            "12.5  (3/8\", DN 10)     237,783 bar  171,7 m/s: kayıp ve hız çok yüksek, kayıp 0,03 "
            "bar sınırının üstünde, hız 6 m/s sınırının üstünde.\n"
            "16.0  (1/2\", DN 15)      69,204 bar  104,8 m/s: kayıp ve hız çok yüksek, kayıp 0,03 "
            "bar sınırının üstünde, hız 6 m/s sınırının üstünde.\n"
            "21.6  (3/4\", DN 20)      15,433 bar   57,5 m/s: kayıp ve hız çok yüksek, kayıp 0,03 "
            "bar sınırının üstünde, hız 6 m/s sınırının üstünde.\n"
            "27.2  (1\", DN 25)         4,874 bar   36,3 m/s: kayıp ve hız çok yüksek, kayıp 0,03 "
            "bar sınırının üstünde, hız 6 m/s sınırının üstünde.\n"
            "35.9  (1 1/4\", DN 32)     1,217 bar   20,8 m/s: kayıp ve hız çok yüksek, kayıp 0,03 "
            "bar sınırının üstünde, hız 6 m/s sınırının üstünde.\n"
            "41.8  (1 1/2\", DN 40)     0,569 bar   15,4 m/s: kayıp ve hız çok yüksek, kayıp 0,03 "
            "bar sınırının üstünde, hız 6 m/s sınırının üstünde.\n"
            "53.0  (2\", DN 50)         0,174 bar    9,6 m/s: kayıp ve hız çok yüksek, kayıp 0,03 "
            "bar sınırının üstünde, hız 6 m/s sınırının üstünde.\n"
            "68.8  (2 1/2\", DN 65)     0,047 bar    5,7 m/s: kayıp çok yüksek, kayıp 0,03 bar "
            "sınırının üstünde, hız 6 m/s sınırı içinde.\n"
            "80.8  (3\", DN 80)         0,021 bar    4,1 m/s: kabul edilebilir, kayıp 0,03 bar "
            "sınırı içinde, hız 6 m/s sınırı içinde.\n"
            "105.3  (4\", DN 100)       0,006 bar    2,4 m/s: kabul edilebilir, kayıp 0,03 bar "
            "sınırı içinde, hız 6 m/s sınırı içinde.\n"
            "130.0  (5\", DN 125)       0,002 bar    1,6 m/s: kabul edilebilir, kayıp 0,03 bar "
            "sınırı içinde, hız 6 m/s sınırı içinde.\n"
            "155.4  (6\", DN 150)       0,001 bar    1,1 m/s: kabul edilebilir, kayıp 0,03 bar "
            "sınırı içinde, hız 6 m/s sınırı içinde.\n"
            "Her iki sınır içinde kalan en küçük boru: 80.8  (3\", DN 80), 0,021 bar, 4,1 m/s; "
            "kayıp sınırı belirledi.\n");
}

// The last line of the table with a speed limit: which limit decided, or
// that no pipe is within both.
TEST(Options, TheTablesLastLineWithASpeedLimit) {
  const std::vector<TableCase> cases = {
      {"10", "100", "7", 0,
       "Her iki sınır içinde kalan en küçük boru: 80.8  (3\", DN 80), 0,024 bar, 4,1 m/s; hız "
       "sınırı belirledi."},
      {"10", "100", "7", 0,
       "Her iki sınır içinde kalan en küçük boru: 68.8  (2 1/2\", DN 65), 0,054 bar, 5,7 m/s; iki "
       "sınır da aynı boruyu belirledi."},
      {"10", "100", "7", 1, "Hiçbir boru 0,001 bar sınırı ve 1 m/s hız sınırı içinde kalmıyor."},
  };
  const std::vector<std::vector<std::string>> limits = {
      {"--hiz-siniri", "5"}, {"--hiz-siniri", "6"}, {"--sinir", "0.001", "--hiz-siniri", "1"}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::vector<std::string> arguments = limits[i];
    arguments.insert(arguments.end(),
                     {"--tablo", cases[i].flow, cases[i].length, cases[i].pressure});
    const auto run = RunProgram(arguments, {}, {"LC_ALL=tr_TR.UTF-8"});
    EXPECT_EQ(run.status, cases[i].status) << i;
    ASSERT_FALSE(run.out.empty());
    const std::size_t last = run.out.rfind('\n', run.out.size() - 2);
    EXPECT_EQ(run.out.substr(last + 1), cases[i].last_line + "\n");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 16);
  }
}

// Published figures, as their sources give them, in our units.
TEST(Options, PublishedFigures) {
  const std::vector<OptionCase> cases = {
      // A compressed-air chart: 6 m³/min, 50 m, 32 mm, 7 bar gauge: 0.42 bar.
      {{"--mutlak", "6", "50", "32", "7"},
       "",
       1,
       "0,42 bar: çok yüksek, 0,1 bar sınırının üstünde; basınç: mutlak (efektif + 1,01325 "
       "bar).\n",
       ""},
      // A compressor maker's manual: 140 l/s, 33.4 m, 80 mm, 8 bar absolute:
      // 0.0054 bar.
      {{"--mutlak", "--debi-birimi", "l/s", "140", "33.4", "80", "6.98675"},
       "",
       0,
       "0,005 bar: kabul edilebilir, 0,1 bar sınırı içinde; basınç: mutlak (efektif + 1,01325 "
       "bar); debi: l/s.\n",
       ""},
      // A maker's sizing note: 500 scfm at 100 psig through 2.56 in, about
      // 30 ft/s, 9.1 m/s.
      {{"--csv", "--hiz-siniri", "10"},
       "14,158;50;65,024;6,8948\n",
       0,
       "14,158;50;65,024;6,8948;0,069;9,1;kabul edilebilir, kayıp 0,1 bar sınırı içinde, hız 10 "
       "m/s sınırı içinde.;;\n",
       "uyarı: girdide başlık satırı yok: kayıp sütunundan sonraki sütun hızdır (m/s); basınç: "
       "efektif, yazıldığı gibi.\n"},
  };
  for (const OptionCase& c : cases) {
    const auto run = RunProgram(c.arguments, {c.in, {}, {}}, {"LC_ALL=tr_TR.UTF-8"});
    EXPECT_EQ(run.out, c.out) << c.arguments[0];
    EXPECT_EQ(run.err, c.err) << c.arguments[0];
    EXPECT_EQ(run.status, c.status) << c.arguments[0];
  }
}

// A limit that is no number above zero, a unit not known, an option's value
// missing or an option where it means nothing: refused, naming the option.
TEST(Options, RefusedWithAMessageNamingTheOption) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--sinir", "0", "10", "100", "53", "7"},
       "hata: --sinir sıfırdan büyük bir sayı olmalı: bar (0.03 ya da 0,03) ya da giriş "
       "basıncının yüzdesi (5%); \"0\" verildi.\n"},
      {{"--sinir", "-0.03", "10", "100", "53", "7"},
       "hata: --sinir sıfırdan büyük bir sayı olmalı: bar (0.03 ya da 0,03) ya da giriş "
       "basıncının yüzdesi (5%); \"-0.03\" verildi.\n"},
      {{"--tablo", "--sinir=abc", "10", "100", "7"},
       "hata: --sinir sıfırdan büyük bir sayı olmalı: bar (0.03 ya da 0,03) ya da giriş "
       "basıncının yüzdesi (5%); \"abc\" verildi.\n"},
      {{"--csv", "--sinir"}, "hata: --sinir bir değer ister: bar (0.03) ya da yüzde (5%).\n"},
      {{"--tablo", "--hiz-siniri", "0", "10", "100", "7"},
       "hata: --hiz-siniri sıfırdan büyük bir sayı olmalı, m/s (6 ya da 7,5); \"0\" verildi.\n"},
      {{"--hiz-siniri", "6", "10", "100", "53", "7"},
       "hata: --hiz-siniri yalnızca --tablo ve --csv ile kullanılır: tek istek hızı yazmaz.\n"},
      {{"--csv", "--debi-birimi", "m3/h"},
       "hata: --debi-birimi m3/dk, l/s ya da m3/sa olmalı, \"m3/h\" verildi.\n"},
      {{"--csv", "--debi-birimi"},
       "hata: --debi-birimi bir değer ister: m3/dk, l/s ya da m3/sa.\n"},
      {{"--mutlak=evet", "10", "100", "53", "7"}, "hata: bilinmeyen seçenek \"--mutlak=evet\".\n"},
  };
  for (const auto& [arguments, message] : cases) {
    const auto run = RunProgram(arguments);
    EXPECT_EQ(run.status, 2) << arguments[0];
    EXPECT_EQ(run.out, "") << arguments[0];
    EXPECT_EQ(run.err, message + "Ayrıntı için: dremolan-hesap --help\n") << arguments[0];
  }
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
