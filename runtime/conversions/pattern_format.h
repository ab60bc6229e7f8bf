#pragma once

// The result pattern "#0.0##": at least one integer digit and as many as the
// value needs, with no grouping; one to three decimals, the value rounded to
// three and trailing zeros after the first decimal dropped; a leading minus
// sign for a negative value. The decimal point is written as the separator
// passed in, so the caller decides the locale: 0.19864 gives "0.199" with
// "." and "0,199" with ",".
//
// Rounding is to the nearest three-decimal text of the value's exact binary
// value; a value exactly halfway (such as 0.0625) rounds away from zero, to
// "0.063", as on a calculator. A value that rounds to zero is written "0.0"
// without a sign, whatever its sign was. An infinity raises an overflow
// error and a NaN an invalid-argument error. Independent of the C locale.

#include <string>
#include <string_view>

namespace conversions {

std::string FormatOneToThreeDecimals(double value, std::string_view separator);

}  // namespace conversions
