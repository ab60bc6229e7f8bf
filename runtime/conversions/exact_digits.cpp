/*
 * Turns a double into decimal digits with big-integer arithmetic, so nothing is rounded on the
 * way. Split separates the bits into a mantissa and a power of two. CutDigits prints the whole
 * part by repeated division, then draws decimals one by one from the binary fraction and
 * classifies what remains. Rounding is left to the caller, which can use that rest to choose
 * between the text as cut and Increment.
 */
#include "runtime/conversions/exact_digits.h"

#include <cstring>
#include <vector>

namespace conversions {
namespace exact {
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
    // A part of zero must skip this loop, since limb >> 32 is undefined for a 32-bit limb.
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
      // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64.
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
      // The remainder stays below divisor, so each quotient fits one limb.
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
      // Nine digits at a time, as 10^9 fits a limb. Each chunk gives all nine, inner zeros
      // included: 1000000005 yields chunks 5 and 1, and the surplus leading zeros are dropped
      // afterwards.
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

  // The highest limb is kept nonzero and zero is the empty vector; IsZero relies on this, and so
  // does the end of Decimal's loop.
  std::vector<std::uint32_t> limbs_;
};

}  // namespace

Binary Split(double magnitude) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  Binary binary{bits & ((std::uint64_t{1} << 52) - 1), -1074};
  // A biased exponent of 0 means zero or a subnormal, which has no implicit leading bit. Otherwise
  // bit 52 is added: 1.0 becomes 2^52 × 2^-52.
  if (biased != 0) {
    binary.mantissa |= std::uint64_t{1} << 52;
    binary.exponent = biased - 1075;
  }
  return binary;
}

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
  // Shifting a 64-bit word by 64 or more is undefined; the mantissa is below 2^53, so the whole
  // part is 0 there.
  BigUint integer(shift < 64 ? mantissa >> shift : 0);
  cut.integer = integer.Decimal();
  numerator.TakeBitsFrom(shift);
  for (int i = 0; i < decimals; ++i) {
    // The numerator is below 2^shift, so ten times it has a single digit from bit shift up. For
    // 0.0625, or 1/16, the sixteenths run 10, 100, 40: digits 0, 6, 2 with 8/16 left, which is
    // Half.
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

// A trailing 9 turns to 0 and carries on: "199" becomes "200", while "999" becomes "000" and
// returns false.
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

// The text is changed even when the result is false: "100" becomes "099".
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

}  // namespace exact
}  // namespace conversions
