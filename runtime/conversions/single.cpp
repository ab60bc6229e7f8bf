#include "runtime/conversions/single.h"

#include <cmath>

#include "runtime/conversions/runtime_error.h"

namespace conversions {

float ToSingle(double value) {
  if (std::isnan(value)) throw RuntimeError(ErrorCode::InvalidArgument);
  const float single = static_cast<float>(value);
  if (std::isinf(single)) throw RuntimeError(ErrorCode::Overflow);
  return single;
}

}  // namespace conversions
