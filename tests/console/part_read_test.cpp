#include "console/part_read.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/utf8.h"
#include "request/pipe_sizes.h"

namespace {

using console::Entry;

struct WarningCase {
  Entry entry;
  const char* text;
  const char* warning;  // a part of the warning, or "" for none
};

// Lets gtest name a failing case by its text.
std::ostream& operator<<(std::ostream& os, const WarningCase& c) {
  return os << '"' << c.text << '"';
}

class PartReadWarningTest : public testing::TestWithParam<WarningCase> {};

TEST_P(PartReadWarningTest, WarnsWhereTheReaderTakesLessThanTheUserMeant) {
  const std::string warning = console::PartReadWarning(GetParam().entry, GetParam().text);
  // No warning needs a comparison of its own: find would accept an empty expectation in whatever
  // warning came back.
  if (*GetParam().warning == '\0') {
    EXPECT_EQ(warning, "");
  } else {
    EXPECT_NE(warning.find(GetParam().warning), std::string::npos) << warning;
  }
}

// Three digits after a point pass for grouping only where the digits before it could be a group:
// 1.000 and 12.500 warn, while 0.125 and 1000.000 do not. The line break after 10 comes back
// escaped, which keeps the warning on one line.
INSTANTIATE_TEST_SUITE_P(
    Texts, PartReadWarningTest,
    testing::Values(
        // What the window's lists offer and plain numbers: nothing to say.
        WarningCase{Entry::Diameter, "53.0  (2\", DN 50)", ""},
        WarningCase{Entry::Diameter, "155.4  (6\", DN 150)", ""},
        WarningCase{Entry::Diameter, "53  (2\", DN 50)", ""},
        WarningCase{Entry::Pressure, " 7", ""}, WarningCase{Entry::Pressure, " 7.5", ""},
        WarningCase{Entry::Flow, "10", ""}, WarningCase{Entry::Flow, "-5", ""},
        WarningCase{Entry::Length, "1e3", ""}, WarningCase{Entry::Length, "100 ", ""},
        WarningCase{Entry::Flow, "", ""}, WarningCase{Entry::Flow, "   ", ""},
        WarningCase{Entry::Pressure, "0.125", ""}, WarningCase{Entry::Length, "1000.000", ""},
        // Read in part.
        WarningCase{
            Entry::Pressure, "7,5",
            "basınç metni \"7,5\" yalnızca kısmen okundu: \"7\" olarak hesaplandı, \",5\" yok "
            "sayıldı. Ondalık ayırıcı olarak nokta yazın: \"7.5\"."},
        WarningCase{Entry::Diameter, "53,0", "\"53\" olarak hesaplandı"},
        WarningCase{Entry::Length, "1 000", "\"1\" olarak hesaplandı, \" 000\" yok sayıldı."},
        WarningCase{Entry::Pressure, "7 bar", "\" bar\" yok sayıldı"},
        WarningCase{Entry::Length, "1.000.000", "\"1.000\" olarak hesaplandı"},
        // A catalogue tail after another diameter is no catalogue item.
        WarningCase{Entry::Diameter, "68.8  (2\", DN 50)", "kısmen okundu"},
        WarningCase{Entry::Flow, "10\n5", "\"10\\n5\""},
        // No number at all, and grouping that reads as a decimal.
        WarningCase{Entry::Flow, "abc",
                    "debi metni \"abc\" bir sayıyla başlamıyor: 0 olarak hesaplandı."},
        WarningCase{Entry::Flow, "on", "başlamıyor"},
        WarningCase{Entry::Length, "1.000",
                    "uzunluk metni \"1.000\" 1 olarak hesaplandı: nokta ondalık ayırıcıdır"},
        WarningCase{Entry::Length, " 12.500 ", "\" 12.500 \" 12.5 olarak hesaplandı"},
        // Beyond the double range: the calculation fails on it instead.
        WarningCase{Entry::Flow, "1e999x", ""}));

TEST(PartReadWarning, NoneForAnyCatalogueItem) {
  for (const request::PipeSize& size : request::kPipeSizes) {
    const std::string item = request::PipeSizeItem(size);
    EXPECT_EQ(console::PartReadWarning(Entry::Diameter, item), "") << item;
    // Only a diameter may carry the catalogue tail: as a pressure, the same item is read in part
    // and must warn.
    EXPECT_NE(console::PartReadWarning(Entry::Pressure, item), "") << item;
  }
}

// Rows whose texts are read as meant are answered without the warning
// check: so none of them may have a warning, or be anything but text.
TEST(ReadAsMeant, OnlyTextsWithoutAWarning) {
  std::vector<std::string> texts = {"10",  " 7",    "7.5",   "-5",      "+3",     ".5",
                                    "5.",  "0.125", "1.000", "012.500", "1.0000", "12 m",
                                    "7,5", "",      " ",     "."};
  for (const request::PipeSize& size : request::kPipeSizes) {
    const std::string item = request::PipeSizeItem(size);
    texts.insert(texts.end(), {item, item + " ", " " + item, item.substr(0, item.size() - 1)});
  }
  // And texts made of the characters that a number's shape is made of.
  constexpr char kAlphabet[] = {'0', '1', '9', '.', '-', '+', ' ', '\t', '\r', 'e', ',', 'x'};
  std::mt19937 random(23);
  for (int i = 0; i < 20000; ++i) {
    std::string text(random() % 8, ' ');
    for (char& c : text) c = kAlphabet[random() % sizeof kAlphabet];
    texts.push_back(text);
  }
  for (Entry entry : {Entry::Flow, Entry::Length, Entry::Diameter, Entry::Pressure}) {
    for (const std::string& text : texts) {
      if (!console::ReadAsMeant(entry, text)) continue;
      EXPECT_EQ(console::PartReadWarning(entry, text), "")
          << console::EntryName(entry) << " " << text;
      EXPECT_TRUE(console::IsValidUtf8(text)) << text;
    }
  }
  for (const request::PipeSize& size : request::kPipeSizes) {
    EXPECT_TRUE(console::ReadAsMeant(Entry::Diameter, request::PipeSizeItem(size)));
  }
}

}  // namespace
