#include "runtime/conversions/pattern_format.h"

#include <cmath>

#include "runtime/conversions/decimal_digits.h"
#include "runtime/conversions/runtime_error.h"

namespace runtime {

std::string FormatOneToThreeDecimals(double value, std::string_view separator) {
  if (std::isnan(value)) throw RuntimeError(ErrorCode::InvalidArgument);
  if (std::isinf(value)) throw RuntimeError(ErrorCode::Overflow);

  // Rounded from the exact binary value; halfway away from zero.
  std::string digits = FixedDigits(std::fabs(value), 3);

  // Keep one decimal at least: "0.100" becomes "0.1", "2.000" becomes "2.0".
  while (digits.size() >= 2 && digits.back() == '0' && digits[digits.size() - 2] != '.') {
    digits.pop_back();
  }

  const std::size_t point = digits.find('.');
  const bool rounds_to_zero = digits.find_first_not_of("0.") == std::string::npos;
  std::string text;
  if (value < 0.0 && !rounds_to_zero) text = "-";
  text.append(digits, 0, point);
  text.append(separator);
  text.append(digits, point + 1, std::string::npos);
  return text;
}

}  // namespace runtime
