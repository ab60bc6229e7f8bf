/*
 * Checks that CsvInput turns the bytes of a CSV input into UTF-8 text, or refuses them with a
 * reason, however they are cut into pieces. Decode drives the object in the order it needs: Take
 * for the pieces, Finish for what is still held back, then the questions about the mark and the
 * refusal. A table of cases runs through one test at several piece sizes. Where iconv is at hand,
 * a second test compares the Windows-1254 reading with the C library's.
 */
#include "console/csv_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef _WIN32
#include <iconv.h>
#endif

namespace {

using console::CsvInput;
using namespace std::string_view_literals;

struct Decoded {
  std::string text;
  bool marks = false;
  std::string refusal;
};

// Fed in pieces of the given size.
Decoded Decode(std::string_view bytes, std::size_t piece) {
  CsvInput input;
  Decoded decoded;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    decoded.text += input.Take(bytes.substr(at, piece));
  }
  // Half a UTF-16 code unit at the very end, as in utf16_cut_code_unit, can be told from a cut
  // between two pieces only here, where it becomes U+FFFD.
  decoded.text += input.Finish();
  decoded.marks = input.MarksOutput();
  if (input.Refused()) decoded.refusal = input.Refusal();
  return decoded;
}

// Each code unit is split by shifting, so the result does not depend on the machine's byte order.
// ç, 0x00E7, becomes E7 00 in little-endian order and 00 E7 in big-endian order. Surrogates pass
// through unpaired, which the lone-surrogate case needs.
std::string Utf16(std::u16string_view text, bool little, bool mark = true) {
  std::string bytes;
  if (mark) bytes = little ? "\xFF\xFE" : "\xFE\xFF";
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += little ? low : high;
    bytes += little ? high : low;
  }
  return bytes;
}

// Ten-byte rows while they fit, then a line of spaces that fills up to `size`: for 26, two rows,
// five spaces and a line break. The size must not be a multiple of ten, since the last line needs
// at least one byte and the count of spaces would wrap around.
std::string RowsOf(std::size_t size) {
  std::string rows;
  while (rows.size() + 10 <= size) rows += "5;50;53;7\n";
  rows += std::string(size - rows.size() - 1, ' ') + "\n";
  return rows;
}

struct InputCase {
  const char* name;
  std::string bytes;
  std::string text;     // when not refused
  bool marks;           // the output begins with a byte order mark
  const char* refused;  // a word of the refusal, or none
};

class CsvInputTest : public testing::TestWithParam<InputCase> {};

TEST_P(CsvInputTest, TheSameTextInPiecesOfAnySize) {
  const InputCase& c = GetParam();
  for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, c.bytes.size()}) {
    // The empty input has size 0, which is no step to advance by, so it is raised to 1.
    const Decoded decoded = Decode(c.bytes, std::max<std::size_t>(piece, 1));
    if (c.refused == nullptr) {
      EXPECT_EQ(decoded.refusal, "") << "in pieces of " << piece;
      EXPECT_EQ(decoded.text, c.text) << "in pieces of " << piece;
      EXPECT_EQ(decoded.marks, c.marks) << "in pieces of " << piece;
    } else {
      EXPECT_NE(decoded.refusal.find(c.refused), std::string::npos)
          << "in pieces of " << piece << ": " << decoded.refusal;
      // Even fed byte by byte, a refused input must not have let out text before the refusal.
      EXPECT_EQ(decoded.text, "") << "in pieces of " << piece;
    }
  }
}

// As long as the start that is judged, so what a case appends falls right after it. With the last
// byte cut off, the first byte of ç (C3 A7) is the last of the start and the second lies beyond
// it.
const std::string kBig = RowsOf(CsvInput::kStart);

INSTANTIATE_TEST_SUITE_P(
    Encodings, CsvInputTest,
    testing::Values(
        InputCase{"utf8", "10;100;53;7\n", "10;100;53;7\n", false, nullptr},
        InputCase{"utf8_mark",
                  "\xEF\xBB\xBF"
                  "debi;çap\n",
                  "debi;çap\n", true, nullptr},
        InputCase{"nothing", "", "", false, nullptr},
        InputCase{"only_a_mark", "\xEF\xBB\xBF", "", true, nullptr},
        InputCase{"utf16_le", Utf16(u"debi;çap\r\n€;\U0001F600\n", true),
                  "debi;çap\r\n€;\U0001F600\n", true, nullptr},
        InputCase{"utf16_be", Utf16(u"debi;çap\r\n€;\U0001F600\n", false),
                  "debi;çap\r\n€;\U0001F600\n", true, nullptr},
        InputCase{"utf16_lone_surrogates_and_nul",
                  Utf16(u"a;\xD800"
                        u"b;\xDC00;\0;\xD83D"sv,
                        true),
                  "a;\uFFFDb;\uFFFD;\uFFFD;\uFFFD", true, nullptr},
        InputCase{"utf16_cut_code_unit", Utf16(u"a;b", false) + '\0', "a;b\uFFFD", true, nullptr},
        InputCase{"windows_1254",
                  "debi;uzunluk;\xE7"
                  "ap;bas\xFDn\xE7\n\xD0\xDD\xDE\xF0\xFD\xFE\x80\x81\x9F;\xFF",
                  "debi;uzunluk;çap;basınç\nĞİŞğış€\uFFFDŸ;ÿ", true, nullptr},
        // A sequence cut at the end of the first bytes is still UTF-8, and
        // a bad byte after them is passed on for its row to fail.
        InputCase{"utf8_cut_at_the_end_of_the_start", kBig.substr(0, kBig.size() - 1) + "ç;x\n",
                  kBig.substr(0, kBig.size() - 1) + "ç;x\n", false, nullptr},
        InputCase{"utf8_bad_byte_after_the_start", kBig + "\xFF;x\n", kBig + "\xFF;x\n", false,
                  nullptr},
        InputCase{"windows_1254_within_the_start", kBig.substr(0, 100) + "\xFF;x\n" + kBig,
                  kBig.substr(0, 100) + "ÿ;x\n" + kBig, true, nullptr},
        InputCase{"nul_without_a_mark", Utf16(u"debi;çap\n", true, false), "", false, "NUL"},
        InputCase{"tabs", "debi\tuzunluk\n1\t2\n", "", false, "sekmeyle"},
        InputCase{"tabs_after_empty_lines", "\r\n\ndebi\tuzunluk\n", "", false, "sekmeyle"},
        InputCase{"unicode_text", Utf16(u"debi\tuzunluk\r\n10,5\t100\r\n", true), "", true,
                  "sekmeyle"},
        InputCase{"commas", "flow,length,diameter,pressure\n10.5,100,53,7\n", "", false,
                  "virgülle"},
        InputCase{"tab_and_comma_in_an_unquoted_item", "53.0  (2\", DN 50)\t7\n", "", false,
                  "sekmeyle"},
        InputCase{"decimal_commas", "10,5;100,25\n", "10,5;100,25\n", false, nullptr},
        InputCase{"tab_inside_quotes", "\"a\tb\";c\n", "\"a\tb\";c\n", false, nullptr},
        InputCase{"tab_on_a_later_line", "a;b\nc\td\n", "a;b\nc\td\n", false, nullptr},
        InputCase{"first_line_judged_by_its_start", std::string(CsvInput::kStart, '\t') + ";x\n",
                  "", false, "sekmeyle"},
        InputCase{"tab_in_a_last_line_without_its_end", "\n\na\tb", "", false, "sekmeyle"}),
    [](const testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

#ifndef _WIN32
// Every byte from 0x80 on as the C library's Windows-1254 reads it; the
// bytes it leaves undefined become U+FFFD.
TEST(CsvInput, Windows1254AsTheCLibraryReadsIt) {
  iconv_t convert = iconv_open("UTF-8", "CP1254");
  ASSERT_NE(convert, reinterpret_cast<iconv_t>(-1));
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    // iconv moves the pointers and counts it is given, so they are set anew for each byte. out_at
    // ends up just past what was written: two bytes past `out` for 0xE7, which gives C3 A7.
    char* in_at = in;
    char* out_at = out;
    std::size_t in_left = 1;
    std::size_t out_left = sizeof out;
    iconv(convert, nullptr, nullptr, nullptr, nullptr);
    // 0 means the byte was converted exactly; an undefined one gives (size_t)-1.
    const bool defined = iconv(convert, &in_at, &in_left, &out_at, &out_left) == 0;
    const std::string expected = defined ? std::string(out, out_at) : "\uFFFD";
    // The first byte, ı, is not UTF-8, which makes the input Windows-1254.
    EXPECT_EQ(Decode(std::string("\xFD;") + in[0], 64).text, "ı;" + expected) << "byte " << byte;
  }
  iconv_close(convert);
}
#endif

}  // namespace
