// The "#0.0##" formatter over every finite single value and both
// separators: the text is a sign, digits, the separator and one to three
// decimals, with no other character, and reads back within half a unit of
// the third decimal of the value. The integer digits are checked against
// printf, which prints integers exactly.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "runtime/conversions/pattern_format.h"

namespace {

std::string ExactInteger(double integral) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", integral);
  return buffer;
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  float value = 0.0f;
  std::memcpy(&value, data, sizeof value);
  if (!std::isfinite(value)) return 0;
  const std::string separator = (data[4] & 1) != 0 ? "," : ".";

  const std::string text = conversions::FormatOneToThreeDecimals(value, separator);
  const std::size_t point = text.find(separator);
  FUZZ_CHECK(point != std::string::npos && text.find(separator, point + 1) == std::string::npos,
             "\"%s\"", text.c_str());
  const bool negative = text[0] == '-';
  const std::string integer = text.substr(negative ? 1 : 0, point - (negative ? 1 : 0));
  const std::string decimals = text.substr(point + 1);
  FUZZ_CHECK(AllDigits(integer) && (integer == "0" || integer[0] != '0'), "\"%s\"", text.c_str());
  FUZZ_CHECK(AllDigits(decimals) && decimals.size() <= 3, "\"%s\"", text.c_str());
  FUZZ_CHECK(decimals.size() == 1 || decimals.back() != '0', "trailing zero in \"%s\"",
             text.c_str());

  // value = whole + fraction, both exact in double for a single.
  const double magnitude = std::fabs(static_cast<double>(value));
  const double whole = std::trunc(magnitude);
  const double fraction = magnitude - whole;
  std::string thousandths = decimals;
  thousandths.resize(3, '0');
  const double shown_fraction = std::stoi(thousandths) / 1000.0;
  bool close = false;
  if (integer == ExactInteger(whole)) {
    close = std::fabs(shown_fraction - fraction) <= 0.0005 + 1e-12;
  } else if (integer == ExactInteger(whole + 1.0)) {
    close = shown_fraction == 0.0 && fraction >= 0.9995 - 1e-12;
  }
  FUZZ_CHECK(close, "%.9g shown as \"%s\"", static_cast<double>(value), text.c_str());
  const bool shows_zero = integer == "0" && std::stoi(thousandths) == 0;
  FUZZ_CHECK(negative == (value < 0.0f && !shows_zero), "sign of %.9g in \"%s\"",
             static_cast<double>(value), text.c_str());
  return 0;
}
