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
};

class CsvFileTest : public testing::TestWithParam<ReadFile> {};

// The header comes back as UTF-8 text and the rows are computed; the row
// of plain whole numbers is checked to its loss.
TEST_P(CsvFileTest, HeaderAsUtf8AndRowsComputed) {
  const ReadFile& file = GetParam();
  const std::string bytes = (file.with_a_mark ? std::string(kMark) : "") + Fixture(file.fixture);
  const auto run = RunProgram({"--csv"}, {bytes, {}, {}}, {kTurkish});
  EXPECT_NE(run.status, 2) << run.err;
  std::string_view out = run.out;
  EXPECT_EQ(out.substr(0, kMark.size()) == kMark, file.marked);
  if (file.marked) out.remove_prefix(kMark.size());
  const std::vector<std::string> lines = Lines(out);
  ASSERT_EQ(lines.size(), 6u) << run.out;
  EXPECT_EQ(lines[0].rfind("debi;uzunluk;çap;basınç;", 0), 0u) << lines[0];
  EXPECT_EQ(lines[5].rfind("5;50;53;7;0,028;", 0), 0u) << lines[5];
  EXPECT_EQ(run.out.find('\0'), std::string::npos);
  EXPECT_EQ(run.out.find("\uFFFD"), std::string::npos) << "nothing misread as not text";
}

INSTANTIATE_TEST_SUITE_P(
    Saved, CsvFileTest,
    testing::Values(ReadFile{"utf8_shown", "tr-utf8-shown.csv", false},
                    ReadFile{"utf8_stored", "tr-utf8-stored.csv", false},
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
    computed += lines[i] == "5;50;53;7;0.028;kabul edilebilir, 0.1 bar sınırı içinde.;";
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
  EXPECT_EQ(lines[0], "5;50;53;7;0.028;kabul edilebilir, 0.1 bar sınırı içinde.;");
  EXPECT_EQ(lines[bad_line - 1], "\uFFFD;50;53;7;;;satır geçerli UTF-8 metni değil.");
  EXPECT_EQ(run.err, "hata: 1 satır hesaplanamadı (ilki satır " + std::to_string(bad_line) +
                         "); nedeni satırın hata sütununda.\n");
}

}  // namespace
