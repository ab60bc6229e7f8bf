#include "runtime/number_reader.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

#include "runtime/runtime_error.h"

namespace runtime {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The parts of a number found in a text, as positions into it.
struct NumberExtent {
  std::size_t start = 0;          // first character after the blanks
  bool negative = false;
  std::size_t digits_begin = 0;   // first digit or period of the mantissa
  std::size_t mantissa_end = 0;
  std::size_t end = 0;            // one past the last character read
  bool has_digits = false;
  std::size_t exponent_begin = 0;  // first character after 'e', when present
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
  n.mantissa_end = i;
  n.end = i;
  if (!n.has_digits) return n;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      n.exponent_begin = i + 1;
      while (j < text.size() && IsDigit(text[j])) ++j;
      n.end = j;
    }
  }
  return n;
}

// Whether a number that does not fit a double is too large rather than too
// small. Its magnitude lies in [10^(place-1), 10^place) times 10^exponent,
// where place counts the integer digits from the first non-zero one, or is
// minus the count of zeros right after the period when the integer part is 0.
bool IsTooLarge(std::string_view text, const NumberExtent& n) {
  long long place = 0;
  bool in_fraction = false;
  for (std::size_t i = n.digits_begin; i < n.mantissa_end; ++i) {
    const char c = text[i];
    if (c == '.') {
      if (place > 0) break;
      in_fraction = true;
    } else if (in_fraction) {
      if (c != '0') break;
      --place;
    } else if (c != '0' || place > 0) {
      ++place;
    }
  }
  long long exponent = 0;
  if (n.exponent_begin != 0) {
    std::size_t i = n.exponent_begin;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    for (; i < n.end; ++i) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return place + exponent > 0;
}

}  // namespace

ScannedNumber ScanNumber(std::string_view text) {
  const NumberExtent n = FindNumber(text);
  if (!n.has_digits) return {};

  // from_chars takes no sign of ours; the sign is applied afterwards, which
  // is exact.
  const char* first = text.data() + n.digits_begin;
  const char* last = text.data() + n.end;
  double magnitude = 0.0;
  const auto [ptr, ec] = std::from_chars(first, last, magnitude, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (IsTooLarge(text, n)) throw RuntimeError(ErrorCode::Overflow);
    magnitude = 0.0;
  } else if (ec != std::errc() || ptr != last) {
    // The extent above is a subset of what from_chars reads; anything else
    // would be a fault of this reader, never of the user's text.
    throw std::logic_error("number reader: digits not taken whole");
  }
  return {n.negative ? -magnitude : magnitude, n.end};
}

double ReadNumber(std::string_view text) { return ScanNumber(text).value; }

}  // namespace runtime
