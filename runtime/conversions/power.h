#pragma once

// x raised to y in double precision. A negative x with a non-integral y has
// no real result and raises an invalid-argument error; a negative x with an
// integral y gives the signed power, so (-2)^5 is -32. Zero raised to a
// negative power raises a division by zero, and a finite x and y whose power
// is beyond the double range raise an overflow: the result is always finite.

namespace conversions {

double Power(double x, double y);

}  // namespace conversions
