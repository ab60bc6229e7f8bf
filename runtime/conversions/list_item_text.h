#pragma once

// Number-to-text for list items: a blank in the place of the sign of a
// non-negative number, a minus sign otherwise, then the shortest decimal
// form that reads back as the same single-precision value, with no trailing
// zeros and the period as decimal separator in every locale: 3 gives " 3",
// 3.5 gives " 3.5", -0.25 gives "-0.25". Zero of either sign gives " 0".
// Magnitudes whose plain form is longer than the exponent form are written
// with an exponent ("1e+20", "1e-07"). An infinity is " inf" or "-inf", and
// a NaN " nan" or "-nan" by its sign bit.

#include <string>

namespace conversions {

std::string ListItemText(float value);

}  // namespace conversions
