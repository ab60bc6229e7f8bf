#pragma once

// The number reader used for every entry of the window. It reads the number
// at the start of a text and ignores the rest, so a pipe-size item such as
// "53.0  (2" reads as 53 and a pressure item " 7" reads as 7.
//
// What it accepts, in order:
//   - leading blanks (space, tab, carriage return, line feed) are skipped;
//   - one optional sign, '-' or '+', directly before the digits;
//   - decimal digits with at most one period as the decimal separator, in
//     every locale: a comma or any other character ends the number, so a
//     typed 7,5 reads as 7; ".5" reads as 0.5 and "5." as 5;
//   - an optional exponent, 'e' or 'E' with an optional sign and at least one
//     digit ("1.5e3" is 1500); an 'e' without digits after it ends the number
//     before the 'e', so "2e" reads as 2.
// What it does not accept: a blank inside a number ends it ("1 000" reads as
// 1), there is no thousands grouping, no radix prefix ("0x1A" reads as 0,
// "&H1A" as 0), no "inf" or "nan" words.
// A text with no leading number (empty, blanks only, letters) reads as 0.
// The value is the correctly rounded double of the decimal text read. A value
// beyond the double range raises an overflow error; one too small for a
// double reads as zero of the same sign. The reader never returns an infinity
// or a NaN. It does not depend on the C library's locale.

#include <cstddef>
#include <string_view>

namespace conversions {

// The characters of a number as the reader takes them, for what reads texts
// beside it: the decimal digits, and the blanks it skips before a number.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// text without those blanks before and after it.
constexpr std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

struct ScannedNumber {
  double value = 0.0;
  std::size_t length = 0;  // characters of the text that belong to the number
                           // (blanks before it included); 0 when none did
};

// Reads the number at the start of text; raises RuntimeError(Overflow).
ScannedNumber ScanNumber(std::string_view text);

// The value alone, as the entries need it.
double ReadNumber(std::string_view text);

}  // namespace conversions
