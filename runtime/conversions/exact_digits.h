#pragma once

// The exact digits under the digit engine: a double's decimal digits worked
// out with integer arithmetic, and the steps on a text of digits that the
// fixed and the shortest forms share. For the engine's own files.

#include <cstdint>
#include <string>

namespace conversions {
namespace exact {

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
Binary Split(double magnitude);

// The exact digits of magnitude = mantissa × 2^exponent, cut after a number
// of decimals.
Cut CutDigits(double magnitude, int decimals);

// Adds one to the last digit of a text of digits; returns false when that
// carries out of the first digit, leaving all zeros.
bool Increment(std::string& digits);

// Takes one from the last digit; returns false when the text then starts
// with a zero or was all zeros.
bool Decrement(std::string& digits);

}  // namespace exact
}  // namespace conversions
