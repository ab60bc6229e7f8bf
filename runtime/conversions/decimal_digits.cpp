#include "runtime/conversions/decimal_digits.h"

#include <cstdint>
#include <stdexcept>

#include "runtime/conversions/exact_digits.h"

namespace conversions {

using exact::Cut;
using exact::CutDigits;
using exact::Increment;
using exact::Rest;
using exact::Split;

// The same rounding in one 64-bit integer: the mantissa times 1000 stays
// below 2^63, so the value in units of the last decimal and what is left
// below it are exact.
std::size_t FixedDigitsInWord(double magnitude, int decimals, char (&text)[kWordDigits]) {
  if (decimals < 0 || decimals > 3) return 0;
  const auto [mantissa, exponent] = Split(magnitude);
  constexpr std::uint64_t kScales[] = {1, 10, 100, 1000};
  const std::uint64_t scaled = mantissa * kScales[decimals];

  std::uint64_t units = 0;
  if (exponent >= 0) {
    if (exponent >= 63 || (exponent > 0 && (scaled >> (63 - exponent)) != 0)) return 0;
    units = scaled << exponent;
  } else if (exponent > -64) {
    const int shift = -exponent;
    units = scaled >> shift;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
    // Halfway and above rounds up, away from zero.
    if (rest >= (std::uint64_t{1} << (shift - 1))) ++units;
  }
  // Below 2^-64 in those units the value is less than half of one: zero.

  // Division by a constant is a multiplication: one case for each count.
  std::uint64_t integer = units;
  std::uint64_t fraction = 0;
  switch (decimals) {
    case 1:
      integer = units / 10;
      fraction = units % 10;
      break;
    case 2:
      integer = units / 100;
      fraction = units % 100;
      break;
    case 3:
      integer = units / 1000;
      fraction = units % 1000;
      break;
    default:
      break;
  }
  // Written from the last digit back, once the integer's digits are counted.
  int integer_digits = 1;
  for (std::uint64_t rest = integer / 10; rest != 0; rest /= 10) ++integer_digits;
  const int length = integer_digits + (decimals > 0 ? 1 + decimals : 0);
  char* out = text + length;
  for (int i = 0; i < decimals; ++i) {
    *--out = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  if (decimals > 0) *--out = '.';
  do {
    *--out = static_cast<char>('0' + integer % 10);
    integer /= 10;
  } while (integer != 0);
  return static_cast<std::size_t>(length);
}

std::string FixedDigits(double magnitude, int decimals) {
  if (decimals < 0 || decimals > 20) throw std::invalid_argument("FixedDigits: decimals");
  char word[kWordDigits];
  const std::size_t length = FixedDigitsInWord(magnitude, decimals, word);
  if (length > 0) return std::string(word, length);
  Cut cut = CutDigits(magnitude, decimals);
  std::string digits = cut.integer + cut.decimals;
  if ((cut.rest == Rest::Half || cut.rest == Rest::AboveHalf) && !Increment(digits)) {
    digits.insert(digits.begin(), '1');
  }
  const std::size_t integer_digits = digits.size() - static_cast<std::size_t>(decimals);
  if (decimals == 0) return digits;
  return digits.substr(0, integer_digits) + "." + digits.substr(integer_digits);
}

}  // namespace conversions
