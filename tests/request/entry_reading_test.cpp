#include "request/entry_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "request/pipe_sizes.h"

namespace {

using request::Entry;

// Texts typed or pasted into an entry, and what the words then say.
struct ReadingCase {
  Entry entry;
  std::string text;
  const char* words;  // "" for none
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadingWarningTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingWarningTest, NamesTheEntryWhatWasTypedAndWhatWasRead) {
  EXPECT_EQ(request::ReadingWarning(GetParam().entry, GetParam().text), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingWarningTest,
    testing::Values(
        // Read whole: nothing to say.
        ReadingCase{Entry::Flow, "10", ""}, ReadingCase{Entry::Pressure, " 7.5", ""},
        ReadingCase{Entry::Length, "100 ", ""}, ReadingCase{Entry::Flow, "1.5e3", ""},
        ReadingCase{Entry::Diameter, "53  (2\", DN 50)", ""},
        ReadingCase{Entry::Flow, "1e400", ""},  // the calculation fails on it
        // Empty, and no number.
        ReadingCase{Entry::Diameter, "", "Uyarı: Boru İç Çapı boş; 0 olarak okundu."},
        ReadingCase{Entry::Length, "  \t", "Uyarı: Boru Uzunluğu boş; 0 olarak okundu."},
        ReadingCase{Entry::Flow, "abc",
                    "Uyarı: Serbest Hava Debisi \"abc\" yazıldı, sayı yok; 0 olarak okundu."},
        ReadingCase{Entry::Diameter, "DN50",
                    "Uyarı: Boru İç Çapı \"DN50\" yazıldı, sayı yok; 0 olarak okundu."},
        ReadingCase{Entry::Flow, "nan",
                    "Uyarı: Serbest Hava Debisi \"nan\" yazıldı, sayı yok; 0 olarak okundu."},
        // A decimal comma.
        ReadingCase{Entry::Pressure, " 7,5",
                    "Uyarı: Giriş Basıncı 7,5 yazıldı, 7 olarak okundu; ondalık ayırıcı noktadır."},
        ReadingCase{Entry::Pressure, "+7,0 bar",
                    "Uyarı: Giriş Basıncı +7,0 yazıldı, +7 olarak okundu; ondalık ayırıcı "
                    "noktadır."},
        ReadingCase{Entry::Flow, "10e1,5",
                    "Uyarı: Serbest Hava Debisi 10e1,5 yazıldı, 10e1 olarak okundu; ondalık "
                    "ayırıcı noktadır."},
        // Units, letters and other characters after the number.
        ReadingCase{Entry::Length, "12 m",
                    "Uyarı: Boru Uzunluğu \"12 m\" yazıldı, 12 olarak okundu; \"m\" yok sayıldı."},
        ReadingCase{Entry::Flow, "0x10",
                    "Uyarı: Serbest Hava Debisi \"0x10\" yazıldı, 0 olarak okundu; \"x10\" yok "
                    "sayıldı."},
        ReadingCase{Entry::Pressure, "7 ,5",
                    "Uyarı: Giriş Basıncı \"7 ,5\" yazıldı, 7 olarak okundu; \",5\" yok sayıldı."},
        ReadingCase{Entry::Pressure, "53.0  (2\", DN 50)",
                    "Uyarı: Giriş Basıncı \"53.0  (2\", DN 50)\" yazıldı, 53.0 olarak okundu; "
                    "\"(2\", DN 50)\" yok sayıldı."},
        ReadingCase{Entry::Length, "10\n20",
                    "Uyarı: Boru Uzunluğu \"10\\n20\" yazıldı, 10 olarak okundu; \"20\" yok "
                    "sayıldı."},
        // Pasted characters that look like part of a number but are not ASCII.
        ReadingCase{
            Entry::Flow, "\u00A010",
            "Uyarı: Serbest Hava Debisi \"\u00A010\" yazıldı, 0 olarak okundu; U+00A0 ASCII "
            "değil: yalnızca ASCII rakamlar, boşluk, nokta ve işaretler okunur."},
        ReadingCase{Entry::Flow, "\uFF11\uFF10",
                    "Uyarı: Serbest Hava Debisi \"\uFF11\uFF10\" yazıldı, 0 olarak okundu; U+FF11 "
                    "ASCII değil: yalnızca ASCII rakamlar, boşluk, nokta ve işaretler okunur."},
        ReadingCase{Entry::Pressure, "\u22125",
                    "Uyarı: Giriş Basıncı \"\u22125\" yazıldı, 0 olarak okundu; U+2212 ASCII "
                    "değil: yalnızca ASCII rakamlar, boşluk, nokta ve işaretler okunur."},
        ReadingCase{Entry::Length, "1\u00A0000",
                    "Uyarı: Boru Uzunluğu \"1\u00A0000\" yazıldı, 1 olarak okundu; U+00A0 ASCII "
                    "değil: yalnızca ASCII rakamlar, boşluk, nokta ve işaretler okunur."},
        // A thousands grouping reads as a decimal point.
        ReadingCase{Entry::Length, "1.000",
                    "Uyarı: Boru Uzunluğu 1.000 yazıldı, 1 olarak okundu; nokta ondalık "
                    "ayırıcıdır, binlik ayırıcı değil."},
        ReadingCase{Entry::Length, "0.250", ""},
        // A long paste is quoted in part.
        ReadingCase{Entry::Flow, std::string(50, 'x'),
                    "Uyarı: Serbest Hava Debisi \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…\" "
                    "yazıldı, sayı yok; 0 olarak okundu."}));

// Whatever the two lists offer is read whole, and ReadWhole never says so
// of a text that has something to say.
TEST(ReadWhole, TheListsItemsAndNothingThatWarns) {
  for (const request::PipeSize& size : request::kPipeSizes) {
    const std::string item = request::PipeSizeItem(size);
    EXPECT_TRUE(request::ReadWhole(Entry::Diameter, item)) << item;
    EXPECT_EQ(request::ReadingWarning(Entry::Diameter, item), "") << item;
    EXPECT_NE(request::ReadingWarning(Entry::Pressure, item), "") << item;
  }
  for (const char* text : {"", "7,5", "1.000", "abc", "12 m", "\u00A010", "7 ,5"}) {
    for (Entry entry : request::kEntries) {
      EXPECT_FALSE(request::ReadWhole(entry, text)) << text;
    }
  }
}

struct NoGradeCase {
  float length, diameter, pressure;
  const char* reason;
};

TEST(NoGradeReason, NamesEachValueThatMakesTheLossMeaningless) {
  const NoGradeCase cases[] = {
      {100, 53, 7, ""},
      {100, 0, 7, "Boru İç Çapı sıfır"},
      {100, -0.0f, 7, "Boru İç Çapı sıfır"},
      {100, 53, -7, "Giriş Basıncı negatif"},
      {0, 53, 0, "Boru Uzunluğu sıfır, Giriş Basıncı sıfır"},
      {-1, -53, -7, "Boru Uzunluğu negatif, Boru İç Çapı negatif, Giriş Basıncı negatif"},
  };
  for (const NoGradeCase& c : cases) {
    EXPECT_EQ(request::NoGradeReason(c.length, c.diameter, c.pressure), c.reason);
  }
}

}  // namespace
