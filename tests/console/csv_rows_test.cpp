#include "console/csv_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "request/failure_messages.h"

namespace {

struct Answered {
  std::string out;
  std::string err;
  int status = 0;
};

// The input fed whole, or in pieces of the size given.
Answered Answer(std::string_view input, const std::string& separator = ".",
                std::size_t piece = std::string_view::npos) {
  console::CsvReader reader;
  console::CsvCalculator calculator(separator);
  console::OutputBuffer out;
  Answered answered;
  const auto answer = [&](const console::CsvRow& row) {
    calculator.Answer(row, out, answered.err);
  };
  for (std::size_t at = 0; at < input.size(); at += piece) {
    reader.Feed(input.substr(at, piece), answer);
  }
  reader.Finish(answer);
  calculator.Summarize(answered.err);
  answered.out = std::string(out.View());
  answered.status = calculator.Status();
  return answered;
}

constexpr const char* kAbove = "çok yüksek, 0.1 bar sınırının üstünde.";
constexpr const char* kWithin = "kabul edilebilir, 0.1 bar sınırı içinde.";

std::string Line(const std::string& fields, const std::string& added, const char* ending = "\n") {
  return fields + ";" + added + ending;
}

TEST(CsvRows, AddsTheShownLossAndTheGrade) {
  const Answered a = Answer("10;100;53;7\n10;100;68.8;7\n");
  EXPECT_EQ(a.out, Line("10;100;53;7", std::string("0.199;") + kAbove + ";") +
                       Line("10;100;68.8;7", std::string("0.054;") + kWithin + ";"));
  EXPECT_EQ(a.status, console::kAboveLimit);
  EXPECT_EQ(a.err, "");
}

TEST(CsvRows, HeaderGetsTheAddedColumnsAndEndingsStayAsTheyCame) {
  const Answered a = Answer(
      "\xEF\xBB\xBF"
      "debi;uzunluk;çap;basınç\r\n10;100;68.8;7\r\n10;100;68.8;7",
      ",");
  EXPECT_EQ(a.out,
            "debi;uzunluk;çap;basınç;basınç kaybı (bar);değerlendirme;hata\r\n" +
                Line("10;100;68.8;7", "0,054;kabul edilebilir, 0,1 bar sınırı içinde.;", "\r\n") +
                Line("10;100;68.8;7", "0,054;kabul edilebilir, 0,1 bar sınırı içinde.;", "\r\n"));
  EXPECT_EQ(a.status, console::kWithinLimit);
}

TEST(CsvRows, ANumberInTheFirstRowMakesItARow) {
  const Answered a = Answer("debi;100;53;7\n");
  EXPECT_EQ(a.out, Line("debi;100;53;7", std::string("0.0;") + kWithin + ";"));
  EXPECT_NE(a.err.find("uyarı: satır 1: debi metni \"debi\" bir sayıyla başlamıyor"),
            std::string::npos)
      << a.err;
}

TEST(CsvRows, EmptyLinesStayAndFourEmptyFieldsAreTheEmptyWindow) {
  const Answered a = Answer("\n;;;\n\n");
  EXPECT_EQ(a.out, "\n" + Line(";;;", std::string("0.0;") + kWithin + ";") + "\n");
  EXPECT_EQ(a.status, console::kWithinLimit);
}

TEST(CsvRows, FailingRowsCarryTheirReasonAndTheOthersGoOn) {
  const Answered a = Answer(
      "-5;100;53;7\n"
      "10;100;53\n"
      "10;100;53;7;8\n"
      "\xFF"
      "10;100;53;7\n"
      "10;100;1e-7;7\n"
      "10;100;68.8;7\n");
  const std::string invalid =
      "Geçersiz değer: bu girişlerle hesap yapılamaz. Serbest hava debisi negatif olamaz.";
  std::string overflow(request::kOverflowMessage);
  EXPECT_EQ(a.out,
            "-5;100;53;7;;;" + invalid +
                "\n"
                "10;100;53;;;;satırda 4 alan olmalı (debi, uzunluk, çap, basınç), 3 alan var.\n"
                "10;100;53;7;;;satırda 4 alan olmalı (debi, uzunluk, çap, basınç), 5 alan var.\n"
                "\xEF\xBF\xBD"
                "10;100;53;7;;;satır geçerli UTF-8 metni değil.\n"
                "10;100;1e-7;7;;;" +
                overflow.replace(overflow.find('\n'), 1, " ") + "\n" +
                Line("10;100;68.8;7", std::string("0.054;") + kWithin + ";"));
  EXPECT_EQ(a.status, console::kFailed);
  EXPECT_NE(a.err.find("hata: 5 satır hesaplanamadı (ilki satır 1)"), std::string::npos) << a.err;
}

// Found by the fuzzer: an empty first field, written before anything else.
TEST(CsvRows, AFailingFirstRowWithAnEmptyField) {
  const Answered a = Answer(";7,5\n");
  EXPECT_EQ(a.out, ";7,5;;;;;satırda 4 alan olmalı (debi, uzunluk, çap, basınç), 2 alan var.\n");
}

TEST(CsvRows, QuotedFieldsAreQuotedAgainAndWarnedAboutByLine) {
  const Answered a = Answer("10;100;\"53.0  (2\"\", DN 50)\"; 7\n10;100;53;\"7,5\"\n");
  EXPECT_EQ(a.out,
            Line("10;100;\"53.0  (2\"\", DN 50)\"; 7", std::string("0.199;") + kAbove + ";") +
                Line("10;100;53;7,5", std::string("0.199;") + kAbove + ";"));
  EXPECT_EQ(a.err.find("satır 1"), std::string::npos) << "a catalogue item is no part read";
  EXPECT_NE(a.err.find("uyarı: satır 2: basınç metni \"7,5\" yalnızca kısmen okundu"),
            std::string::npos)
      << a.err;
}

TEST(CsvRows, ATooLongRowFailsAndReadingGoesOn) {
  const Answered a = Answer(std::string(70000, '1') + "\n10;100;68.8;7\n");
  EXPECT_EQ(a.out, ";;;;;;satır çok uzun: bir satır en çok 65536 bayt olabilir.\n" +
                       Line("10;100;68.8;7", std::string("0.054;") + kWithin + ";"));
  EXPECT_EQ(a.status, console::kFailed);
}

// The open quote fails its own row, and every row after it is answered.
TEST(CsvRows, AnUnclosedQuoteFailsItsRowAndNoRowAfterItIsLost) {
  std::string input = "10;100;\"53;7\n";
  std::string expected =
      "10;100;\"53;7\";;;;tırnak kapanmadı: satır 1'de açılan tırnak işareti kapatılmamış. Sonraki "
      "satırlar kendi başlarına okundu.\n";
  for (int i = 0; i < 20000; ++i) {
    input += "10;100;68.8;7\n";
    expected += Line("10;100;68.8;7", std::string("0.054;") + kWithin + ";");
  }
  for (std::size_t piece : {std::string_view::npos, std::size_t{1}}) {
    const Answered a = Answer(input, ".", piece);
    EXPECT_EQ(a.out, expected) << "in pieces of " << piece;
    EXPECT_EQ(a.err,
              "hata: 1 satır hesaplanamadı (ilki satır 1); nedeni satırın hata sütununda.\n");
    EXPECT_EQ(a.status, console::kFailed);
  }
}

TEST(CsvRows, AnUnclosedQuoteLaterOnNamesItsLine) {
  const Answered a = Answer("10;100;68.8;7\r\n10;100;\"53\r\n5;50;53;7\r\n");
  EXPECT_EQ(a.out,
            Line("10;100;68.8;7", std::string("0.054;") + kWithin + ";", "\r\n") +
                "10;100;53;;;;tırnak kapanmadı: satır 2'de açılan tırnak işareti kapatılmamış. "
                "Sonraki satırlar kendi başlarına okundu.\r\n" +
                Line("5;50;53;7", std::string("0.028;") + kWithin + ";", "\r\n"));
}

TEST(CsvRows, WarningsPastTwentyAreCounted) {
  std::string input;
  for (int i = 0; i < 25; ++i) input += "10;100;53;7,5\n";
  const Answered a = Answer(input);
  EXPECT_NE(a.err.find("uyarı: satır 20:"), std::string::npos);
  EXPECT_EQ(a.err.find("uyarı: satır 21:"), std::string::npos);
  EXPECT_NE(a.err.find("uyarı: 5 uyarı daha yazılmadı"), std::string::npos) << a.err;
}

// Rows read in place and answered at once, and the same rows read in pieces
// and answered the long way where they are not plain: the same answers.
TEST(CsvRows, GeneratedRowsAnswerTheSameWholeAndInPieces) {
  const std::vector<std::string> fields = {"10",
                                           " 7",
                                           "7.5",
                                           "68.8",
                                           "-5",
                                           "1.000",
                                           "7,5",
                                           "",
                                           "abc",
                                           "1e400",
                                           "\"53.0  (2\"\", DN 50)\"",
                                           "\"80.8  (3\"\", DN 80)\"",
                                           "53.0  (2\", DN 50)",
                                           "\"7\"",
                                           "\"7\",5",
                                           "\"a;b\"",
                                           "\"c\r\nd\"",
                                           "\xFF",
                                           "\r"};
  const std::vector<std::string> endings = {"\n", "\r\n", "\n"};
  std::mt19937 random(23);
  for (int round = 0; round < 100; ++round) {
    std::string input = round % 3 == 0 ? "debi;uzunluk;çap;basınç\n" : "";
    for (int row = 0; row < 30; ++row) {
      const std::size_t count = random() % 4 == 0 ? random() % 6 : 4;
      for (std::size_t i = 0; i < count; ++i) {
        input += (i > 0 ? ";" : "") + fields[random() % fields.size()];
      }
      input += endings[random() % endings.size()];
    }
    const Answered whole = Answer(input, ",");
    const Answered bytes = Answer(input, ",", 1);
    EXPECT_EQ(bytes.out, whole.out) << input;
    EXPECT_EQ(bytes.err, whole.err) << input;
    EXPECT_EQ(bytes.status, whole.status) << input;
  }
}

}  // namespace
