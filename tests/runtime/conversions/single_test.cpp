#include "runtime/conversions/single.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "runtime/conversions/runtime_error.h"

namespace {

TEST(ToSingle, RoundsToNearest) {
  EXPECT_EQ(conversions::ToSingle(0.1), 0.1f);
  EXPECT_EQ(conversions::ToSingle(68.8), 68.8f);
  EXPECT_EQ(conversions::ToSingle(-7.0), -7.0f);
  EXPECT_EQ(conversions::ToSingle(1e-50), 0.0f);
  EXPECT_TRUE(std::signbit(conversions::ToSingle(-1e-50)));
  EXPECT_EQ(conversions::ToSingle(static_cast<double>(FLT_MAX)), FLT_MAX);
  // Just below the midpoint between the largest single and the next power
  // of two still rounds down to the largest single.
  EXPECT_EQ(conversions::ToSingle(3.4028235677973362e38), FLT_MAX);
}

TEST(ToSingle, RaisesOverflowInsteadOfInfinity) {
  for (const double value : {3.4028235677973366e38, 1e39, -1e39, 1e300}) {
    try {
      conversions::ToSingle(value);
      FAIL() << value << " was stored";
    } catch (const conversions::RuntimeError& error) {
      EXPECT_EQ(error.code(), conversions::ErrorCode::Overflow) << value;
    }
  }
  EXPECT_THROW(conversions::ToSingle(std::nan("")), conversions::RuntimeError);
}

}  // namespace
