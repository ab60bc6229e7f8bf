#include "runtime/conversions/pattern_format.h"

#include <cmath>
#include <cstring>

#include "runtime/conversions/decimal_digits.h"
#include "runtime/conversions/runtime_error.h"

namespace conversions {

std::string FormatOneToThreeDecimals(double value, std::string_view separator) {
  if (std::isnan(value)) throw RuntimeError(ErrorCode::InvalidArgument);
  if (std::isinf(value)) throw RuntimeError(ErrorCode::Overflow);

  // Rounded from the exact binary value; halfway away from zero. Most
  // values fit one word, and then nothing is allocated but the text.
  char word[kWordDigits];
  std::string long_digits;
  std::string_view digits(word, FixedDigitsInWord(std::fabs(value), 3, word));
  if (digits.empty()) {
    long_digits = FixedDigits(std::fabs(value), 3);
    digits = long_digits;
  }

  // Keep one decimal at least: "0.100" becomes "0.1", "2.000" becomes "2.0".
  std::size_t length = digits.size();
  while (length >= 2 && digits[length - 1] == '0' && digits[length - 2] != '.') --length;

  // The digits have exactly three decimals, and no leading zero but a
  // single 0: a value rounded to zero is "0.0" once trimmed.
  const std::size_t point = digits.size() - 4;
  const bool rounds_to_zero = length == 3 && digits[0] == '0' && digits[2] == '0';
  const bool minus = value < 0.0 && !rounds_to_zero;
  // Most texts: the digits in the word as they are, the point replaced by
  // a separator of one byte.
  if (!minus && separator.size() == 1 && digits.data() == word) {
    word[point] = separator.front();
    return std::string(word, length);
  }
  const std::size_t decimals = length - point - 1;
  std::string text(static_cast<std::size_t>(minus) + point + separator.size() + decimals, '-');
  char* out = text.data() + static_cast<std::size_t>(minus);
  std::memcpy(out, digits.data(), point);
  std::memcpy(out + point, separator.data(), separator.size());
  std::memcpy(out + point + separator.size(), digits.data() + point + 1, decimals);
  return text;
}

}  // namespace conversions
