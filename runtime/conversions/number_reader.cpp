#include "runtime/conversions/number_reader.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "runtime/conversions/runtime_error.h"

namespace conversions {
namespace {

// The parts of a number found in a text, as positions into it.
struct NumberExtent {
  std::size_t start = 0;  // first character after the blanks
  bool negative = false;
  std::size_t digits_begin = 0;  // first digit or period of the mantissa
  std::size_t end = 0;           // one past the last character read
  bool has_digits = false;
  // The mantissa's digits as a whole number, while they fit (at most 19
  // digits, leading zeros included), and how many of them follow the period.
  std::uint64_t mantissa = 0;
  int digit_count = 0;
  int decimals = 0;
  bool has_exponent = false;
};

void TakeDigit(NumberExtent& n, char c) {
  n.has_digits = true;
  if (++n.digit_count <= 19) n.mantissa = n.mantissa * 10 + static_cast<unsigned>(c - '0');
}

NumberExtent FindNumber(std::string_view text) {
  NumberExtent n;
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  n.start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    n.negative = text[i] == '-';
    ++i;
  }
  n.digits_begin = i;
  while (i < text.size() && IsDigit(text[i])) TakeDigit(n, text[i++]);
  if (i < text.size() && text[i] == '.') {
    ++i;
    const int before = n.digit_count;
    while (i < text.size() && IsDigit(text[i])) TakeDigit(n, text[i++]);
    n.decimals = n.digit_count - before;
  }
  n.end = i;
  if (!n.has_digits) return n;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      n.end = j;
      n.has_exponent = true;
    }
  }
  return n;
}

// True while the processor rounds to nearest, as it does unless a program
// changes the mode; the volatile keeps the test from being folded away.
bool RoundsToNearest() {
  static volatile float tiny = std::numeric_limits<float>::min();
  const float x = tiny;
  return x + 1.0f == 1.0f - x;
}

// Most texts are a few digits with a few decimals. Their value is the whole
// number of their digits divided by a power of ten, both exact in a double,
// so the one rounding of the division gives the correctly rounded value,
// which is what fast_float gives too (its own first step, under the same
// conditions, which it narrows where the processor computes with more
// precision than a double's). Returns false for every other text.
bool ExactQuotient(const NumberExtent& n, double& magnitude) {
  using Format = fast_float::binary_format<double>;
  if (n.has_exponent || n.digit_count > 19 || n.mantissa > Format::max_mantissa_fast_path() ||
      -n.decimals < Format::min_exponent_fast_path() || !RoundsToNearest()) {
    return false;
  }
  magnitude = static_cast<double>(n.mantissa);
  if (n.decimals > 0) magnitude /= Format::exact_power_of_ten(n.decimals);
  return true;
}

// The digits of every other text, read by fast_float without our sign.
// fast_float rounds correctly, gives an infinity for a number too large for
// a double and zero for one too small. Kept out of line, so that the quick
// path above stays small (and the extent in registers).
[[gnu::noinline]] double FastFloatMagnitude(const char* first, const char* last) {
  double magnitude = 0.0;
  const auto [ptr, ec] =
      fast_float::from_chars(first, last, magnitude, fast_float::chars_format::general);
  if (ec != std::errc() || ptr != last) {
    // The extent above is a subset of what from_chars reads; anything else
    // would be a fault of this reader, never of the user's text.
    throw std::logic_error("number reader: digits not taken whole");
  }
  if (std::isinf(magnitude)) throw RuntimeError(ErrorCode::Overflow);
  return magnitude;
}

}  // namespace

ScannedNumber ScanNumber(std::string_view text) {
  const NumberExtent n = FindNumber(text);
  if (!n.has_digits) return {};
  double magnitude = 0.0;
  if (!ExactQuotient(n, magnitude)) {
    magnitude = FastFloatMagnitude(text.data() + n.digits_begin, text.data() + n.end);
  }
  // The sign is applied to the magnitude, which is exact.
  return {n.negative ? -magnitude : magnitude, n.end};
}

double ReadNumber(std::string_view text) { return ScanNumber(text).value; }

}  // namespace conversions
