#pragma once

// The digit engine under the conversions that write numbers: the exact
// decimal digits of a binary floating-point value, worked out with integer
// arithmetic alone. It needs nothing of the C or C++ library's number
// conversions, so every build, whatever its library, writes the same digits.
// Reading back goes through fast_float, the same correctly rounding reader
// in every build.

#include <cstddef>
#include <string>

namespace conversions {

// A finite, non-negative double rounded to a number of decimals, halfway
// cases away from zero: "integer.decimals", with every integer digit (no
// leading zeros but a single 0) and exactly that many decimals. decimals
// must be 0 to 20; 0 gives no period.
std::string FixedDigits(double magnitude, int decimals);

// The same digits, written into text, where the value in units of the last
// decimal fits one 64-bit word: up to three decimals, magnitudes below about
// 2^53 / 1000 with three. The length written, or 0 where it does not fit.
// Nothing is allocated: the result of every calculation takes this way.
inline constexpr std::size_t kWordDigits = 24;
std::size_t FixedDigitsInWord(double magnitude, int decimals, char (&text)[kWordDigits]);

// The fewest significant digits that read back as the same single value,
// the nearest to it among those: value = 0.digits × 10^exponent. The digits
// have no leading or trailing zeros; zero gives "0" and exponent 1. For a
// finite, non-negative value.
struct ShortestDigits {
  std::string digits;
  int exponent = 0;
};
ShortestDigits Shortest(float magnitude);

}  // namespace conversions
