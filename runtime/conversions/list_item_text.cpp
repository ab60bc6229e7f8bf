#include "runtime/conversions/list_item_text.h"

#include <cmath>
#include <string>

#include "runtime/conversions/decimal_digits.h"

namespace conversions {
namespace {

// The value written plainly: 0.00025, 3.5, 1234567. A plain text is as long
// as the value has integer digits, so a value of more integer digits than
// its shortest digits (always a whole number then) is written exactly:
// 33600888, not 33600890.
std::string Plain(float magnitude, const ShortestDigits& d) {
  const int length = static_cast<int>(d.digits.size());
  if (d.exponent > length) return FixedDigits(magnitude, 0);
  if (d.exponent <= 0)
    return "0." + std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
  if (d.exponent < length) {
    return d.digits.substr(0, static_cast<std::size_t>(d.exponent)) + "." +
           d.digits.substr(static_cast<std::size_t>(d.exponent));
  }
  return d.digits;
}

// The same digits with an exponent of at least two digits: 1e+20, 3.25e-05.
std::string WithExponent(const ShortestDigits& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int exponent = d.exponent - 1;
  text += exponent < 0 ? "e-" : "e+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

}  // namespace

std::string ListItemText(float value) {
  if (value == 0.0f) return " 0";
  const std::string sign = std::signbit(value) ? "-" : " ";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  const ShortestDigits digits = Shortest(std::fabs(value));
  const std::string plain = Plain(std::fabs(value), digits);
  const std::string exponent = WithExponent(digits);
  // The shorter of the two; the plain one when they are as long.
  return sign + (exponent.size() < plain.size() ? exponent : plain);
}

}  // namespace conversions
