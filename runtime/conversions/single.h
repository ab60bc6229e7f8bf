#pragma once

// Storing a double into a single-precision value, as the calculation state
// does: rounded to nearest, and an overflow error where the rounded value
// would be an infinity. A NaN cannot be stored and is an invalid argument.

namespace conversions {

float ToSingle(double value);

}  // namespace conversions
