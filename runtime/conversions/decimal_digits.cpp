#include "runtime/conversions/decimal_digits.h"

#include <fast_float/fast_float.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace conversions {
namespace {

// An unsigned integer of any size, in 32-bit limbs, lowest first. Just the
// operations the digits need.
class BigUint {
 public:
  explicit BigUint(std::uint64_t value) {
    while (value != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(value));
      value >>= 32;
    }
  }

  bool IsZero() const { return limbs_.empty(); }

  void ShiftLeft(int bits) {
    if (IsZero() || bits == 0) return;
    const std::size_t whole = static_cast<std::size_t>(bits / 32);
    const int part = bits % 32;
    limbs_.insert(limbs_.begin(), whole, 0u);
    if (part != 0) {
      std::uint32_t carry = 0;
      for (std::size_t i = whole; i < limbs_.size(); ++i) {
        const std::uint32_t limb = limbs_[i];
        limbs_[i] = (limb << part) | carry;
        carry = limb >> (32 - part);
      }
      if (carry != 0) limbs_.push_back(carry);
    }
  }

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  // Divides in place and returns the remainder.
  std::uint32_t DivideBy(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      const std::uint64_t current = (remainder << 32) | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
  }

  bool Bit(int index) const {
    const std::size_t limb = static_cast<std::size_t>(index / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1u) != 0;
  }

  bool AnyBitBelow(int index) const {
    const std::size_t whole = static_cast<std::size_t>(index / 32);
    for (std::size_t i = 0; i < whole && i < limbs_.size(); ++i) {
      if (limbs_[i] != 0) return true;
    }
    const int part = index % 32;
    return part != 0 && whole < limbs_.size() && (limbs_[whole] & ((1u << part) - 1u)) != 0;
  }

  // Returns the value's bits from index up, a small number here, and keeps
  // only the bits below index.
  std::uint32_t TakeBitsFrom(int index) {
    std::uint32_t high = 0;
    for (int bit = index + 31; bit >= index; --bit) high = (high << 1) | (Bit(bit) ? 1u : 0u);
    const std::size_t whole = static_cast<std::size_t>(index / 32);
    const int part = index % 32;
    if (whole < limbs_.size()) {
      limbs_.resize(whole + 1);
      limbs_[whole] &= part == 0 ? 0u : (1u << part) - 1u;
    }
    Trim();
    return high;
  }

  std::string Decimal() const {
    if (IsZero()) return "0";
    BigUint rest = *this;
    std::string reversed;
    while (!rest.IsZero()) {
      std::uint32_t chunk = rest.DivideBy(1'000'000'000u);
      for (int i = 0; i < 9; ++i) {
        reversed.push_back(static_cast<char>('0' + chunk % 10));
        chunk /= 10;
      }
    }
    while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
    return std::string(reversed.rbegin(), reversed.rend());
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;
};

// What is left after the last digit kept, in units of that digit.
enum class Rest { Zero, BelowHalf, Half, AboveHalf };

struct Cut {
  std::string integer;
  std::string decimals;
  Rest rest = Rest::Zero;
};

// A finite, non-negative double as mantissa × 2^exponent.
struct Binary {
  std::uint64_t mantissa = 0;
  int exponent = 0;
};

Binary Split(double magnitude) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  Binary binary{bits & ((std::uint64_t{1} << 52) - 1), -1074};
  if (biased != 0) {
    binary.mantissa |= std::uint64_t{1} << 52;
    binary.exponent = biased - 1075;
  }
  return binary;
}

// The exact digits of magnitude = mantissa × 2^exponent, cut after a number
// of decimals.
Cut CutDigits(double magnitude, int decimals) {
  const auto [mantissa, exponent] = Split(magnitude);

  Cut cut;
  if (exponent >= 0) {
    BigUint integer(mantissa);
    integer.ShiftLeft(exponent);
    cut.integer = integer.Decimal();
    cut.decimals.assign(static_cast<std::size_t>(decimals), '0');
    return cut;
  }
  // The fraction is numerator / 2^shift, numerator below 2^shift.
  const int shift = -exponent;
  BigUint numerator(mantissa);
  BigUint integer(shift < 64 ? mantissa >> shift : 0);
  cut.integer = integer.Decimal();
  numerator.TakeBitsFrom(shift);
  for (int i = 0; i < decimals; ++i) {
    numerator.MultiplyBy(10);
    cut.decimals.push_back(static_cast<char>('0' + numerator.TakeBitsFrom(shift)));
  }
  if (numerator.IsZero()) {
    cut.rest = Rest::Zero;
  } else if (!numerator.Bit(shift - 1)) {
    cut.rest = Rest::BelowHalf;
  } else {
    cut.rest = numerator.AnyBitBelow(shift - 1) ? Rest::AboveHalf : Rest::Half;
  }
  return cut;
}

// Adds one to the last digit of a text of digits; returns false when that
// carries out of the first digit, leaving all zeros.
bool Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return true;
    }
    *it = '0';
  }
  return false;
}

bool Decrement(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '0') {
      --*it;
      return digits.front() != '0';
    }
    *it = '9';
  }
  return false;
}

bool ReadsBackAs(const ShortestDigits& candidate, float value) {
  const std::string text = "0." + candidate.digits + "e" + std::to_string(candidate.exponent);
  float read = 0.0f;
  const auto result = fast_float::from_chars(text.data(), text.data() + text.size(), read);
  return result.ec == std::errc() && read == value;
}

}  // namespace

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

namespace {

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
