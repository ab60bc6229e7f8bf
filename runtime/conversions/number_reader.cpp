#include "runtime/conversions/number_reader.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <stdexcept>
#include <system_error>

#include "runtime/conversions/runtime_error.h"

namespace runtime {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The parts of a number found in a text, as positions into it.
struct NumberExtent {
  std::size_t start = 0;  // first character after the blanks
  bool negative = false;
  std::size_t digits_begin = 0;  // first digit or period of the mantissa
  std::size_t end = 0;           // one past the last character read
  bool has_digits = false;
};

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
  while (i < text.size() && IsDigit(text[i])) {
    n.has_digits = true;
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      n.has_digits = true;
      ++i;
    }
  }
  n.end = i;
  if (!n.has_digits) return n;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      n.end = j;
    }
  }
  return n;
}

}  // namespace

ScannedNumber ScanNumber(std::string_view text) {
  const NumberExtent n = FindNumber(text);
  if (!n.has_digits) return {};

  // The digits go to fast_float without our sign; the sign is applied
  // afterwards, which is exact. fast_float rounds correctly, gives an
  // infinity for a number too large for a double and zero for one too small.
  const char* first = text.data() + n.digits_begin;
  const char* last = text.data() + n.end;
  double magnitude = 0.0;
  const auto [ptr, ec] =
      fast_float::from_chars(first, last, magnitude, fast_float::chars_format::general);
  if (ec != std::errc() || ptr != last) {
    // The extent above is a subset of what from_chars reads; anything else
    // would be a fault of this reader, never of the user's text.
    throw std::logic_error("number reader: digits not taken whole");
  }
  if (std::isinf(magnitude)) throw RuntimeError(ErrorCode::Overflow);
  return {n.negative ? -magnitude : magnitude, n.end};
}

double ReadNumber(std::string_view text) { return ScanNumber(text).value; }

}  // namespace runtime
