#include "runtime/pattern_format.h"

#include <array>
#include <charconv>
#include <cmath>

#include "runtime/runtime_error.h"

namespace runtime {
namespace {

// A double with four or fewer decimals ending in 5 is an odd multiple of
// 1/16: the only values exactly halfway between two three-decimal texts.
bool IsHalfway(double magnitude) {
  const double sixteenths = std::ldexp(magnitude, 4);
  return std::floor(sixteenths) == sixteenths && std::fmod(sixteenths, 2.0) == 1.0;
}

std::string FixedDigits(double magnitude, int decimals) {
  // 309 integer digits at most, the period and the decimals.
  std::array<char, 320> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::fixed, decimals);
  return std::string(buffer.data(), result.ptr);
}

// Adds one unit of the last digit to a text of digits and one period.
void IncrementLastDigit(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it == '.') continue;
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string FormatOneToThreeDecimals(double value, std::string_view separator) {
  if (std::isnan(value)) throw RuntimeError(ErrorCode::InvalidArgument);
  if (std::isinf(value)) throw RuntimeError(ErrorCode::Overflow);

  const double magnitude = std::fabs(value);
  std::string digits;
  if (IsHalfway(magnitude)) {
    // Exact in four decimals; round the final 5 up, away from zero.
    digits = FixedDigits(magnitude, 4);
    digits.pop_back();
    IncrementLastDigit(digits);
  } else {
    digits = FixedDigits(magnitude, 3);
  }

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
