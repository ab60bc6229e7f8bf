// The shortest digits of a single (Shortest in decimal_digits.h).

#include <fast_float/fast_float.h>

#include <string>
#include <system_error>
#include <vector>

#include "runtime/conversions/decimal_digits.h"
#include "runtime/conversions/exact_digits.h"

namespace conversions {

using exact::Cut;
using exact::CutDigits;
using exact::Decrement;
using exact::Increment;
using exact::Split;

namespace {

bool ReadsBackAs(const ShortestDigits& candidate, float value) {
  const std::string text = "0." + candidate.digits + "e" + std::to_string(candidate.exponent);
  float read = 0.0f;
  const auto result = fast_float::from_chars(text.data(), text.data() + text.size(), read);
  return result.ec == std::errc() && read == value;
}

// A single that is exactly a whole number of thousandths with at most seven
// significant digits, such as 3.5 or 12.125: those digits are its shortest.
// Any other text of fewer digits is at least one unit of the last digit away,
// more than 10^-7 of the value, and a single reads back from at most 2^-24 of
// itself. False for every other value.
bool ShortestInWord(float magnitude, ShortestDigits& shortest) {
  const auto [mantissa, exponent] = Split(static_cast<double>(magnitude));
  std::uint64_t thousandths = mantissa * 1000;  // below 2^63
  if (exponent >= 0) {
    if (exponent > 10 || (thousandths >> (63 - exponent)) != 0) return false;
    thousandths <<= exponent;
  } else {
    const int shift = -exponent;
    if (shift >= 64 || (thousandths & ((std::uint64_t{1} << shift) - 1)) != 0) return false;
    thousandths >>= shift;
  }
  int zeros = 0;
  while (thousandths % 10 == 0) {
    thousandths /= 10;
    ++zeros;
  }
  if (thousandths >= 10'000'000) return false;
  char text[7];
  char* first = std::end(text);
  for (; thousandths != 0; thousandths /= 10) *--first = static_cast<char>('0' + thousandths % 10);
  const int length = static_cast<int>(std::end(text) - first);
  shortest.digits.assign(first, static_cast<std::size_t>(length));
  shortest.exponent = length + zeros - 3;
  return true;
}

}  // namespace

ShortestDigits Shortest(float magnitude) {
  if (magnitude == 0.0f) return {"0", 1};
  ShortestDigits in_word;
  if (ShortestInWord(magnitude, in_word)) return in_word;
  // Every single has at most 149 decimals, so these are all of its digits.
  const Cut exact = CutDigits(static_cast<double>(magnitude), 150);
  std::string all = exact.integer + exact.decimals;
  int exponent = static_cast<int>(exact.integer.size());
  const std::size_t first = all.find_first_not_of('0');
  exponent -= static_cast<int>(first);
  all.erase(0, first);
  all.erase(all.find_last_not_of('0') + 1);

  for (std::size_t length = 1; length <= all.size(); ++length) {
    ShortestDigits nearest{all.substr(0, length), exponent};
    if (length < all.size()) {
      // Round to nearest, ties to even, from the exact digits after the cut.
      const char next = all[length];
      const bool beyond_half = all.find_first_not_of('0', length + 1) != std::string::npos;
      const bool odd = ((nearest.digits.back() - '0') & 1) != 0;
      if (next > '5' || (next == '5' && (beyond_half || odd))) {
        if (!Increment(nearest.digits)) {
          nearest.digits.insert(nearest.digits.begin(), '1');
          nearest.digits.pop_back();
          ++nearest.exponent;
        }
      }
    }
    std::vector<ShortestDigits> candidates{nearest};
    // Next to a power of two the gap below is half the one above: the
    // nearest text may miss while its neighbour reads back.
    ShortestDigits above = nearest;
    if (Increment(above.digits)) candidates.push_back(above);
    ShortestDigits below = nearest;
    if (Decrement(below.digits)) candidates.push_back(below);
    for (ShortestDigits& candidate : candidates) {
      if (!ReadsBackAs(candidate, magnitude)) continue;
      candidate.digits.erase(candidate.digits.find_last_not_of('0') + 1);
      return candidate;
    }
  }
  return {all, exponent};
}

}  // namespace conversions
