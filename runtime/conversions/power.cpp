#include "runtime/conversions/power.h"

#include <cmath>

#include "runtime/conversions/runtime_error.h"

namespace conversions {

double Power(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) throw RuntimeError(ErrorCode::InvalidArgument);
  if (x < 0.0 && std::trunc(y) != y) throw RuntimeError(ErrorCode::InvalidArgument);
  if (x == 0.0 && y < 0.0) throw RuntimeError(ErrorCode::DivisionByZero);
  const double result = std::pow(x, y);
  if (std::isinf(result)) throw RuntimeError(ErrorCode::Overflow);
  return result;
}

}  // namespace conversions
