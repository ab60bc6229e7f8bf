// The CSV form on files as spreadsheets save them: the fixtures that
// fixtures/make-fixtures.sh had LibreOffice Calc save from one Turkish
// sheet, read by the program as a user runs it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

using console_test::RunProgram;

constexpr const char* kTurkish = "LC_ALL=tr_TR.UTF-8";
constexpr std::string_view kMark = "\xEF\xBB\xBF";

std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(DREMOLAN_CSV_FIXTURES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

struct ReadFile {
  const char* name;
  const char* fixture;
  bool marked;               // the answer begins with a UTF-8 byte order mark
  bool with_a_mark = false;  // the fixture with a UTF-8 byte order mark in front
  bool stored = false;       // the sheet saved with its values, not as shown
};

// What the sheet's rows mean, loss by loss: 10.5 m³/min through 100.25 m at
// 7.5 bar, 1250 m of 68.8 mm at 6.5 bar, 0.75 m³/min, a catalogue item, and
// plain whole numbers. "1.250", as the sheet shows 1250 with its grouping,
// reads two ways: that row fails unless the decimal mark is given.
constexpr const char* kLosses[] = {"0,203", "1,016", "0,115", "0,199", "0,028"};

class CsvFileTest : public testing::TestWithParam<ReadFile> {};

TEST_P(CsvFileTest, RowsComeOutWithTheirAuthorsNumbers) {
  const ReadFile& file = GetParam();
  const std::string bytes = (file.with_a_mark ? std::string(kMark) : "") + Fixture(file.fixture);
  for (const bool mark_given : {false, true}) {
    std::vector<std::string> arguments = {"--csv"};
    if (mark_given) arguments.insert(arguments.end(), {"--ondalik", "virgül"});
    const auto run = RunProgram(arguments, {bytes, {}, {}}, {kTurkish});
    std::string_view out = run.out;
    EXPECT_EQ(out.substr(0, kMark.size()) == kMark, file.marked);
    if (file.marked) out.remove_prefix(kMark.size());
    const std::vector<std::string> lines = Lines(out);
    ASSERT_EQ(lines.size(), 6u) << run.out;
    EXPECT_EQ(lines[0], "debi;uzunluk;çap;basınç;basınç kaybı (bar);değerlendirme;hata;uyarı");
    const bool ambiguous = !file.stored && !mark_given;
    for (std::size_t row = 0; row < 5; ++row) {
      const std::string& line = lines[row + 1];
      // The loss is the fifth column.
      std::size_t at = 0;
      for (int column = 0; column < 4; ++column) at = line.find(';', at) + 1;
      const std::string loss = line.substr(at, line.find(';', at) - at);
      if (row == 1 && ambiguous) {
        EXPECT_EQ(loss, "") << line;
        EXPECT_NE(line.find("\"\"1.250\"\" iki türlü okunabilir"), std::string::npos) << line;
      } else {
        EXPECT_EQ(loss, kLosses[row]) << line;
      }
    }
    EXPECT_EQ(run.status, ambiguous ? 2 : 1) << run.err;
    EXPECT_EQ(run.out.find('\0'), std::string::npos);
    EXPECT_EQ(run.out.find("\uFFFD"), std::string::npos) << "nothing misread as not text";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Saved, CsvFileTest,
    testing::Values(ReadFile{"utf8_shown", "tr-utf8-shown.csv", false},
                    ReadFile{"utf8_stored", "tr-utf8-stored.csv", false, false, true},
                    ReadFile{"utf8_with_a_mark", "tr-utf8-shown.csv", true, true},
                    ReadFile{"windows_1254", "tr-windows-1254.csv", true},
                    ReadFile{"utf16_semicolons", "tr-utf16-semicolons.csv", true}),
    [](const testing::TestParamInfo<ReadFile>& info) { return std::string(info.param.name); });

// Refused at once: a failure, nothing on standard output, and why on
// standard error.
TEST(CsvFiles, TabsCommasAndUtf16WithoutAMarkAreRefusedAtOnce) {
  const std::string tabs = Fixture("tr-utf16-tabs.txt");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {tabs, "sekmeyle ayrılmış"},
      {Fixture("en-commas.csv"), "virgülle ayrılmış"},
      {tabs.substr(2), "NUL"}};
  for (const auto& [bytes, reason] : cases) {
    const auto run = RunProgram({"--csv"}, {bytes, {}, {}}, {kTurkish});
    EXPECT_EQ(run.status, 2) << reason;
    EXPECT_EQ(run.out, "") << reason;
    EXPECT_EQ(run.err.rfind("hata: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
  }
}

// Of 20,000 good rows after an open quote none is lost.
TEST(CsvFiles, AnOpenQuoteFailsOneRowAndTheRowsAfterItAreComputed) {
  std::string rows = "10;100;\"53;7\n";
  for (int i = 0; i < 20000; ++i) rows += "5;50;53;7\n";
  const auto run = RunProgram({"--csv"}, {rows, {}, {}});
  EXPECT_EQ(run.status, 2);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 20001u);
  EXPECT_EQ(lines[0].rfind("10;100;\"53;7\";;;;tırnak kapanmadı: satır 1'de", 0), 0u) << lines[0];
  std::size_t computed = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    computed += lines[i] == "5;50;53;7;0.028;kabul edilebilir, 0.1 bar sınırı içinde.;;";
  }
  EXPECT_EQ(computed, 20000u);
  EXPECT_EQ(run.err,
            "hata: 1 satır hesaplanamadı (ilki satır 1); nedeni satırın hata sütununda.\n");
}

// Past the first 64 KiB, UTF-8 stays UTF-8: a bad byte fails its own row.
TEST(CsvFiles, ABadByteLaterInUtf8FailsItsRow) {
  std::string rows;
  while (rows.size() < 70000) rows += "5;50;53;7\n";
  const std::size_t bad_line = Lines(rows).size() + 1;
  rows += "\xFF;50;53;7\n5;50;53;7\n";
  const auto run = RunProgram({"--csv"}, {rows, {}, {}});
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), bad_line + 1);
  EXPECT_EQ(lines[0], "5;50;53;7;0.028;kabul edilebilir, 0.1 bar sınırı içinde.;;");
  EXPECT_EQ(lines[bad_line - 1], "\uFFFD;50;53;7;;;satır geçerli UTF-8 metni değil.;");
  EXPECT_EQ(run.err, "hata: 1 satır hesaplanamadı (ilki satır " + std::to_string(bad_line) +
                         "); nedeni satırın hata sütununda.\n");
}

}  // namespace
