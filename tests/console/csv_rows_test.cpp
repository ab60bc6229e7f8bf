/*
 * Checks what CsvCalculator writes for rows of flow, length, diameter and pressure: the fields,
 * then loss, grade, failure and warnings. Answer is the common path: a CsvReader cuts the input
 * into rows, its callback hands them to the calculator, and the calculator adds to one output
 * buffer while it gathers what the summary and the status need. Line and Failed build expected
 * rows. Tables cover single rows and options; other tests cover headers, broken rows, open quotes,
 * and the same input fed whole and byte by byte.
 */
#include "console/csv_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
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
                std::size_t piece = std::string_view::npos,
                const console::AnswerOptions& options = {}) {
  console::CsvReader reader;
  console::CsvCalculator calculator(separator, console::DecimalMark::Either, options);
  console::OutputBuffer out;
  Answered answered;
  const auto answer = [&](const console::CsvRow& row) { calculator.Answer(row, out); };
  // The default piece is npos: substr then takes the whole input, and adding npos to 0 ends the
  // loop after that one call.
  for (std::size_t at = 0; at < input.size(); at += piece) {
    reader.Feed(input.substr(at, piece), answer);
  }
  // Must come before the summary and the status: a last row without a line break is answered only
  // here, and it belongs in both.
  reader.Finish(answer);
  calculator.Summarize(answered.err);
  answered.out = std::string(out.View());
  answered.status = calculator.Status();
  return answered;
}

constexpr const char* kAbove = "çok yüksek, 0.1 bar sınırının üstünde.";
constexpr const char* kWithin = "kabul edilebilir, 0.1 bar sınırı içinde.";

// A computed row: its fields, then the loss, the grade, no failure and its
// warnings.
std::string Line(const std::string& fields, const std::string& loss, const std::string& grade,
                 const std::string& words = "", const char* ending = "\n") {
  // Four columns follow the fields, and the one for the failure stays empty: Line("10;100;53;7",
  // "0.199", kAbove) ends in 0.199, the grade and two semicolons. `words` go in as they stand, so
  // text with a semicolon or a quote must be given with its CSV quoting.
  return fields + ";" + loss + ";" + grade + ";;" + words + ending;
}

// The loss and the grade stay empty, hence three semicolons before the reason; the one after it
// starts an empty warnings column. `fields` must already be four, and the line break is LF, so
// other shapes are spelled out in their tests.
std::string Failed(const std::string& fields, const std::string& reason) {
  return fields + ";;;" + reason + ";\n";
}

// Rows as spreadsheets save them, each read as its author meant, or failed
// or warned about where it cannot be.
struct RowCase {
  const char* row;
  std::string out;  // with a period as the locale's separator
  int status;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << '"' << c.row << '"'; }

class CsvRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(CsvRowTest, AnswersTheRowAsItsAuthorMeantIt) {
  const Answered a = Answer(GetParam().row);
  EXPECT_EQ(a.out, GetParam().out);
  EXPECT_EQ(a.status, GetParam().status);
}

// A reason or warning holding a quote or a semicolon is wrapped in quotes with inner quotes
// doubled; commas alone leave it bare. In 1.250,0 the comma comes last, so the period is grouping
// and the length is 1250; 1.250 alone could be 1.25 or 1250 and fails. 1e39 is above the largest
// single-precision value, about 3.4e38, while 1e-320 is so small that it counts as 0. Without a
// name function the cases are named by index, so one added in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Rows, CsvRowTest,
    testing::Values(
        RowCase{"10;100;53;7\n", Line("10;100;53;7", "0.199", kAbove), console::kAboveLimit},
        RowCase{"10;100;68.8;7\n", Line("10;100;68.8;7", "0.054", kWithin), console::kWithinLimit},
        // Decimal commas, and a grouping before one, as a Turkish sheet writes.
        RowCase{"10,5;100,25;53,0;7,5\n", Line("10,5;100,25;53,0;7,5", "0.203", kAbove),
                console::kAboveLimit},
        RowCase{"12;1.250,0;68,8;6,5\n", Line("12;1.250,0;68,8;6,5", "1.016", kAbove),
                console::kAboveLimit},
        RowCase{"0,75;15;16;6\n", Line("0,75;15;16;6", "0.115", kAbove), console::kAboveLimit},
        // A catalogue item is read as the window reads it, and needs no word.
        RowCase{"10;100;\"53.0  (2\"\", DN 50)\"; 7\n",
                Line("10;100;\"53.0  (2\"\", DN 50)\"; 7", "0.199", kAbove), console::kAboveLimit},
        // Read two ways: the row fails and says both.
        RowCase{"12;1.250;68,8;6,5\n",
                Failed("12;1.250;68,8;6,5",
                       "\"Boru Uzunluğu alanı \"\"1.250\"\" iki türlü okunabilir: nokta ondalık "
                       "ayırıcıysa 1.25, binlik ayırıcıysa 1250. Hangisi olduğunu --ondalik nokta "
                       "ya da --ondalik virgül ile belirtin.\""),
                console::kFailed},
        RowCase{"10;100;53;1,2,3\n",
                Failed("10;100;53;1,2,3",
                       "\"Giriş Basıncı alanı \"\"1,2,3\"\" bir sayı olarak okunamadı: ayırıcılar "
                       "bir tablonun yazacağı yerde değil.\""),
                console::kFailed},
        // A text not read whole: computed as the window would, with words.
        RowCase{
            "10;100 m;53;7\n",
            Line("10;100 m;53;7", "0.199", kAbove,
                 "\"Uyarı: Boru Uzunluğu \"\"100 m\"\" yazıldı, 100 olarak okundu; \"\"m\"\" yok "
                 "sayıldı.\""),
            console::kWarnings},
        // No grade: the loss of 0 comes from the missing diameter.
        RowCase{"10;100;;7\n",
                Line("10;100;;7", "0.0", "değerlendirilemez",
                     "\"Uyarı: Boru İç Çapı boş; 0 olarak okundu. Sonuç değerlendirilemez: Boru "
                     "İç Çapı sıfır.\""),
                console::kWarnings},
        RowCase{"10;100;DN50;7\n",
                Line("10;100;DN50;7", "0.0", "değerlendirilemez",
                     "\"Uyarı: Boru İç Çapı \"\"DN50\"\" yazıldı, sayı yok; 0 olarak okundu. Sonuç "
                     "değerlendirilemez: Boru İç Çapı sıfır.\""),
                console::kWarnings},
        RowCase{"10;100;53;-7\n",
                Line("10;100;53;-7", "-0.199", "değerlendirilemez",
                     "Sonuç değerlendirilemez: Giriş Basıncı negatif."),
                console::kWarnings},
        RowCase{"10;0;53;0\n",
                Line("10;0;53;0", "0.0", "değerlendirilemez",
                     "Sonuç değerlendirilemez: Boru Uzunluğu sıfır, Giriş Basıncı sıfır."),
                console::kWarnings},
        RowCase{"10;100;1e-320;7\n",
                Line("10;100;1e-320;7", "0.0", "değerlendirilemez",
                     "Sonuç değerlendirilemez: Boru İç Çapı sıfır."),
                console::kWarnings},
        // Shown as the limit, but above it: the unrounded loss in words; the
        // texts were read whole, so no warning's status.
        RowCase{"10;50.5;53;7\n",
                Line("10;50.5;53;7", "0.1", kAbove, "Kayıp yuvarlanmadan 0.10031229 bar."),
                console::kAboveLimit},
        // A zero flow is a grade: no air, no loss.
        RowCase{"0;100;53;7\n", Line("0;100;53;7", "0.0", kWithin), console::kWithinLimit},
        // A number no single holds fails its row, as the window's entry does.
        RowCase{"10;100;53;1e39\n",
                Failed("10;100;53;1e39",
                       "Sayı çok büyük: girilen bir değer ya da sonuç "
                       "gösterilemeyecek kadar büyük. Çok küçük bir çap ya da "
                       "basınç, çok büyük bir debi ya da uzunluk buna yol açar."),
                console::kFailed}));

// Rows answered with options: the speed after the loss, and the grade
// against the limits given.
struct OptionsRowCase {
  const char* limit;        // --sinir, "" for none
  const char* speed_limit;  // --hiz-siniri, "" for none
  bool absolute;
  const char* unit;  // --debi-birimi, "" for none
  const char* row;
  const char* out;
  int status;
};

// With an option set, five columns follow the fields, so a failed row has four semicolons before
// its reason. In the 5% case the limit is 7 × 0.05 = 0.35 bar for the first row and 3 × 0.05 =
// 0.15 bar for the second: 0.199 is within, 0.463 is above, and the row above decides the status
// of the run.
TEST(CsvRows, WithOptionsTheSpeedFollowsTheLossAndTheGradeNamesTheLimits) {
  const OptionsRowCase cases[] = {
      {"", "", true, "", "10;100;53;7\n",
       "10;100;53;7;0,174;9,6;çok yüksek, 0,1 bar sınırının üstünde.;;\n", console::kAboveLimit},
      {"0.03", "6", false, "", "10;100;80,8;7\n",
       "10;100;80,8;7;0,024;4,1;kabul edilebilir, kayıp 0,03 bar sınırı içinde, hız 6 m/s sınırı "
       "içinde.;;\n",
       console::kWithinLimit},
      {"0.03", "5", false, "", "10;100;68,8;7\n",
       "10;100;68,8;7;0,054;5,7;kayıp ve hız çok yüksek, kayıp 0,03 bar sınırının üstünde, hız 5 "
       "m/s sınırının üstünde.;;\n",
       console::kAboveLimit},
      // Above the speed limit alone: above a limit all the same.
      {"", "5", false, "", "10;100;68,8;7\n",
       "10;100;68,8;7;0,054;5,7;hız çok yüksek, kayıp 0,1 bar sınırı içinde, hız 5 m/s sınırının "
       "üstünde.;;\n",
       console::kAboveLimit},
      // A share of each row's own pressure.
      {"5%", "", false, "", "10;100;53;7\n10;100;53;3\n",
       "10;100;53;7;0,199;9,6;kabul edilebilir, 0,35 bar sınırı (%5) içinde.;;\n"
       "10;100;53;3;0,463;19,1;çok yüksek, 0,15 bar sınırının (%5) üstünde.;;\n",
       console::kAboveLimit},
      // Shown as the limit, but above it.
      {"0.1986", "", false, "", "10;100;53;7\n",
       "10;100;53;7;0,199;9,6;çok yüksek, 0,1986 bar sınırının üstünde.;;Kayıp yuvarlanmadan "
       "0,1986382 bar.\n",
       console::kAboveLimit},
      // 140 l/s is 8.4 m³/min.
      {"", "", false, "l/s", "140;33,4;80;7\n",
       "140;33,4;80;7;0,006;3,5;kabul edilebilir, 0,1 bar sınırı içinde.;;\n",
       console::kWithinLimit},
      // With --mutlak, a gauge pressure of 0 is the atmosphere's: a grade.
      {"", "", true, "m3/sa", "600;100;53;0\n",
       "600;100;53;0;1,372;75,5;çok yüksek, 0,1 bar sınırının üstünde.;;\n", console::kAboveLimit},
      // No diameter: no speed, no grade.
      {"", "6", false, "", "10;100;;7\n",
       "10;100;;7;0,0;;değerlendirilemez;;\"Uyarı: Boru İç Çapı boş; 0 olarak okundu. Sonuç "
       "değerlendirilemez: Boru İç Çapı sıfır.\"\n",
       console::kWarnings},
      // A failed row keeps its columns in their places.
      {"", "6", false, "", "-5;100;53;7\n",
       "-5;100;53;7;;;;Geçersiz değer: bu girişlerle hesap yapılamaz. Serbest hava debisi negatif "
       "olamaz.;\n",
       console::kFailed},
  };
  for (const OptionsRowCase& c : cases) {
    // Made anew for each case, so a limit or unit set by one cannot reach the next.
    console::AnswerOptions options;
    // An empty text stands for an option not given, and its default is left alone. A text that
    // cannot be read ends the test, since the comparisons below would otherwise run with options
    // other than the case names.
    if (*c.limit != '\0') {
      ASSERT_TRUE(console::ReadLossLimit(c.limit, options));
    }
    if (*c.speed_limit != '\0') {
      ASSERT_TRUE(console::ReadSpeedLimit(c.speed_limit, options));
    }
    if (*c.unit != '\0') {
      ASSERT_TRUE(console::ReadFlowUnit(c.unit, options));
    }
    options.absolute = c.absolute;
    const Answered a = Answer(c.row, ",", std::string_view::npos, options);
    EXPECT_EQ(a.out, c.out) << c.row;
    EXPECT_EQ(a.status, c.status) << c.row;
  }
}

// The header's loss column says what the loss was computed with; without a
// header, standard error says it once.
TEST(CsvRows, WithOptionsTheHeaderOrStandardErrorSaysWhatTheLossIsOf) {
  console::AnswerOptions options;
  options.absolute = true;
  ASSERT_TRUE(console::ReadFlowUnit("l/s", options));
  // Fed byte by byte, so the header arrives in pieces. The new name of the loss column contains
  // semicolons and therefore has to be quoted. 6,98675 bar and the atmosphere's 1,01325 make
  // exactly 8 bar absolute.
  const Answered with_header =
      Answer("debi;uzunluk;çap;basınç\r\n140;33,4;80;6,98675\r\n", ",", 1, options);
  EXPECT_EQ(with_header.out,
            "debi;uzunluk;çap;basınç;\"basınç kaybı (bar; basınç: mutlak (efektif + 1,01325 bar); "
            "debi: l/s)\";hız (m/s);değerlendirme;hata;uyarı\r\n"
            "140;33,4;80;6,98675;0,005;3,5;kabul edilebilir, 0,1 bar sınırı içinde.;;\r\n");
  EXPECT_EQ(with_header.err, "");
  // Two rows, to show that the words come once and not per row. They explain the columns and are
  // no warning about a row, so the status stays kWithinLimit.
  const Answered without =
      Answer("140;33,4;80;6,98675\n140;33,4;80;6,98675\n", ",", std::string_view::npos, options);
  EXPECT_EQ(without.err,
            "uyarı: girdide başlık satırı yok: kayıp sütunundan sonraki sütun hızdır (m/s); "
            "basınç: mutlak (efektif + 1,01325 bar); debi: l/s.\n");
  EXPECT_EQ(without.status, console::kWithinLimit);
  EXPECT_EQ(Answer("\n", ",", std::string_view::npos, options).err, "") << "no row, no words";
  console::AnswerOptions limit_only;
  ASSERT_TRUE(console::ReadLossLimit("0.03", limit_only));
  const Answered plain =
      Answer("debi;uzunluk;çap;basınç\n", ",", std::string_view::npos, limit_only);
  EXPECT_EQ(plain.out,
            "debi;uzunluk;çap;basınç;\"basınç kaybı (bar; basınç: efektif, yazıldığı gibi)\";"
            "hız (m/s);değerlendirme;hata;uyarı\n");
}

TEST(CsvRows, TheDecimalMarkGivenSettlesAnAmbiguousField) {
  struct MarkCase {
    console::DecimalMark mark;
    const char* row;
    std::string out;
  };
  // With the comma as decimal mark 1.250 is 1250 m, and the loss of 1.016 bar is the one 1.250,0
  // gives above. With the point it is 1.25 m, a thousandth of the length, and 1.016 / 1000 shows
  // as 0.001.
  const MarkCase cases[] = {
      {console::DecimalMark::Comma, "12;1.250;68,8;6,5\n",
       Line("12;1.250;68,8;6,5", "1.016", kAbove)},
      {console::DecimalMark::Point, "12;1.250;68.8;6.5\n",
       Line("12;1.250;68.8;6.5", "0.001", kWithin)},
      // The other mark is then no decimal separator at all.
      {console::DecimalMark::Point, "12;1250;68,8;6,5\n",
       Failed("12;1250;68,8;6,5",
              "\"Boru İç Çapı alanı \"\"68,8\"\" bir sayı olarak okunamadı: ayırıcılar bir "
              "tablonun yazacağı yerde değil.\"")},
  };
  for (const MarkCase& c : cases) {
    // Built here because Answer fixes the mark at Either. The rows below end in a line break, so
    // Feed alone delivers them and Finish is not needed.
    console::CsvCalculator calculator(".", c.mark);
    console::CsvReader reader;
    console::OutputBuffer out;
    reader.Feed(c.row, [&](const console::CsvRow& row) { calculator.Answer(row, out); });
    EXPECT_EQ(out.View(), c.out) << c.row;
  }
}

TEST(CsvRows, HeaderGetsTheAddedColumnsAndEndingsStayAsTheyCame) {
  // The last row has no line break and is given CRLF like the rows before it. The byte order mark
  // is not written back, and 68.8 stays as typed although the loss is written with a comma.
  const Answered a = Answer(
      "\xEF\xBB\xBF"
      "debi;uzunluk;çap;basınç\r\n10;100;68.8;7\r\n10;100;68.8;7",
      ",");
  EXPECT_EQ(
      a.out,
      "debi;uzunluk;çap;basınç;basınç kaybı (bar);değerlendirme;hata;uyarı\r\n" +
          Line("10;100;68.8;7", "0,054", "kabul edilebilir, 0,1 bar sınırı içinde.", "", "\r\n") +
          Line("10;100;68.8;7", "0,054", "kabul edilebilir, 0,1 bar sınırı içinde.", "", "\r\n"));
  EXPECT_EQ(a.status, console::kWithinLimit);
}

TEST(CsvRows, TheHeaderIsTheFirstRowThatIsNotEmpty) {
  // Empty lines come back with their own endings and no added columns, and they do not use up the
  // header's place.
  const Answered a = Answer("\n\r\ndebi;uzunluk;çap;basınç\n10;100;68.8;7\n");
  EXPECT_EQ(a.out, "\n\r\ndebi;uzunluk;çap;basınç;basınç kaybı (bar);değerlendirme;hata;uyarı\n" +
                       Line("10;100;68.8;7", "0.054", kWithin));
  EXPECT_EQ(a.status, console::kWithinLimit);
}

TEST(CsvRows, ANumberInTheFirstRowMakesItARow) {
  // The fields 100, 53 and 7 hold numbers, so this is no header. The word debi then counts as a
  // flow of 0, which gives no loss and still gets a grade.
  const Answered a = Answer("debi;100;53;7\n");
  EXPECT_EQ(a.out, Line("debi;100;53;7", "0.0", kWithin,
                        "\"Uyarı: Serbest Hava Debisi \"\"debi\"\" yazıldı, sayı yok; 0 olarak "
                        "okundu.\""));
}

TEST(CsvRows, FailingRowsCarryTheirReasonAndTheOthersGoOn) {
  // Five rows fail in different ways and the sixth must still be computed. The row of three fields
  // gets an empty fourth, so the added columns stay in their places; the row of five loses its
  // last field. The byte FF comes back as U+FFFD, which keeps the output valid UTF-8.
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
  // A copy, because replace changes the string: the message's line break has to become a space for
  // the row to stay on one line. If the message had no line break, find would give npos and
  // replace would throw.
  std::string overflow(request::kOverflowMessage);
  EXPECT_EQ(
      a.out,
      Failed("-5;100;53;7", invalid) +
          "10;100;53;;;;satırda 4 alan olmalı (debi, uzunluk, çap, basınç), 3 alan var.;\n" +
          Failed("10;100;53;7", "satırda 4 alan olmalı (debi, uzunluk, çap, basınç), 5 alan var.") +
          Failed("\xEF\xBF\xBD"
                 "10;100;53;7",
                 "satır geçerli UTF-8 metni değil.") +
          Failed("10;100;1e-7;7", overflow.replace(overflow.find('\n'), 1, " ")) +
          Line("10;100;68.8;7", "0.054", kWithin));
  EXPECT_EQ(a.status, console::kFailed);
  EXPECT_EQ(a.err, "hata: 5 satır hesaplanamadı (ilki satır 1); nedeni satırın hata sütununda.\n");
}

// Found by the fuzzer: an empty first field, written before anything else.
TEST(CsvRows, AFailingFirstRowWithAnEmptyField) {
  // Two fields, an empty one and 7,5. The five semicolons after them set off the two missing
  // fields, the loss and the grade, all empty, and then the reason.
  const Answered a = Answer(";7,5\n");
  EXPECT_EQ(a.out, ";7,5;;;;;satırda 4 alan olmalı (debi, uzunluk, çap, basınç), 2 alan var.;\n");
}

TEST(CsvRows, ATooLongRowFailsAndReadingGoesOn) {
  // 70000 bytes are over the limit of 65536. Such a row comes back without its text, as four empty
  // fields: three semicolons between them and three more up to the reason make six.
  const Answered a = Answer(std::string(70000, '1') + "\n10;100;68.8;7\n");
  EXPECT_EQ(a.out, ";;;;;;satır çok uzun: bir satır en çok 65536 bayt olabilir.;\n" +
                       Line("10;100;68.8;7", "0.054", kWithin));
  EXPECT_EQ(a.status, console::kFailed);
}

// The open quote fails its own row, and every row after it is answered.
TEST(CsvRows, AnUnclosedQuoteFailsItsRowAndNoRowAfterItIsLost) {
  // The open field runs to the end of its line and takes in the semicolon, so 53;7 is one field,
  // written back quoted, and the fourth field is missing.
  std::string input = "10;100;\"53;7\n";
  std::string expected =
      "10;100;\"53;7\";;;;tırnak kapanmadı: satır 1'de açılan tırnak işareti kapatılmamış. Sonraki "
      "satırlar kendi başlarına okundu.;\n";
  // 20000 rows of 14 bytes are 280000 bytes, far past the 65536 one row may have, so the quote has
  // to be given up on long before the input ends.
  for (int i = 0; i < 20000; ++i) {
    input += "10;100;68.8;7\n";
    expected += Line("10;100;68.8;7", "0.054", kWithin);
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
            Line("10;100;68.8;7", "0.054", kWithin, "", "\r\n") +
                "10;100;53;;;;tırnak kapanmadı: satır 2'de açılan tırnak işareti kapatılmamış. "
                "Sonraki satırlar kendi başlarına okundu.;\r\n" +
                Line("5;50;53;7", "0.028", kWithin, "", "\r\n"));
}

// Every row with words carries them, not only the first few; standard error
// counts them.
TEST(CsvRows, EveryRowCarriesItsOwnWords) {
  std::string input;
  for (int i = 0; i < 25; ++i) input += "10;100;53;7 bar\n";
  // A row without a warning, so that the count of 25 cannot be just the number of rows.
  input += "10;100;53;7\n";
  const Answered a = Answer(input);
  std::size_t warned = 0;
  // Looks for the end of the fields together with the loss; the warning repeats the text as ""7
  // bar"", which does not match. Moving `at` on by one keeps the search from finding the same
  // place again.
  for (std::size_t at = 0; (at = a.out.find("7 bar;0.199;", at)) != std::string::npos; ++at) {
    ++warned;
  }
  EXPECT_EQ(warned, 25u);
  EXPECT_EQ(a.err,
            "uyarı: 25 satırda uyarı var (ilki satır 1); ayrıntısı satırın uyarı sütununda.\n");
  EXPECT_EQ(a.status, console::kWarnings);
}

// Rows read in place and answered at once, and the same rows read in pieces
// and answered the long way where they are not plain: the same answers.
TEST(CsvRows, GeneratedRowsAnswerTheSameWholeAndInPieces) {
  // Mixes numbers read whole, ambiguous ones such as 1.250, negative and too large ones, words,
  // catalogue items with and without quotes, and a byte that is not UTF-8, so that rows are
  // computed, warned about or failed in one input.
  const std::vector<std::string> fields = {"10",
                                           " 7",
                                           "7.5",
                                           "68.8",
                                           "-5",
                                           "1.000",
                                           "1.250",
                                           "2.500,5",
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
      // Three rows in four get the four fields a row needs; the rest get 0 to 5, which brings in
      // empty lines and rows of a wrong length.
      const std::size_t count = random() % 4 == 0 ? random() % 6 : 4;
      for (std::size_t i = 0; i < count; ++i) {
        input += (i > 0 ? ";" : "") + fields[random() % fields.size()];
      }
      input += endings[random() % endings.size()];
    }
    const Answered whole = Answer(input, ",");
    // The summary and the status are compared as well, since what is counted over the rows could
    // differ even where the output agrees.
    const Answered bytes = Answer(input, ",", 1);
    EXPECT_EQ(bytes.out, whole.out) << input;
    EXPECT_EQ(bytes.err, whole.err) << input;
    EXPECT_EQ(bytes.status, whole.status) << input;
  }
}

}  // namespace
