#include "runtime/conversions/power.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/conversions/runtime_error.h"

namespace {

struct PowerCase {
  double x;
  double y;
  double expected;
};

void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.x << " ^ " << c.y; }

class PowerTest : public testing::TestWithParam<PowerCase> {};

TEST_P(PowerTest, GivesThePower) {
  const PowerCase& c = GetParam();
  EXPECT_EQ(conversions::Power(c.x, c.y), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, PowerTest,
                         testing::Values(PowerCase{10.0, 8.0, 1e8}, PowerCase{2.0, 5.0, 32.0},
                                         PowerCase{-2.0, 5.0, -32.0},
                                         PowerCase{-53.0, 5.0, -418195493.0},
                                         PowerCase{-8.0, 2.0, 64.0}, PowerCase{0.0, 1.85, 0.0},
                                         PowerCase{-0.0, 1.85, 0.0}, PowerCase{4.0, 0.5, 2.0},
                                         PowerCase{0.0, 0.0, 1.0}));

struct PowerErrorCase {
  double x;
  double y;
  conversions::ErrorCode code;
};

void PrintTo(const PowerErrorCase& c, std::ostream* os) { *os << c.x << " ^ " << c.y; }

class PowerErrorTest : public testing::TestWithParam<PowerErrorCase> {};

TEST_P(PowerErrorTest, RaisesItsError) {
  const PowerErrorCase& c = GetParam();
  try {
    conversions::Power(c.x, c.y);
    FAIL() << c.x << " ^ " << c.y << " raised nothing";
  } catch (const conversions::RuntimeError& error) {
    EXPECT_EQ(error.code(), c.code);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, PowerErrorTest,
    testing::Values(PowerErrorCase{-5.0 / 60.0, 1.85, conversions::ErrorCode::InvalidArgument},
                    PowerErrorCase{-2.0, 0.5, conversions::ErrorCode::InvalidArgument},
                    PowerErrorCase{-1e-300, 1.85, conversions::ErrorCode::InvalidArgument},
                    PowerErrorCase{0.0, -1.0, conversions::ErrorCode::DivisionByZero},
                    PowerErrorCase{1e300, 2.0, conversions::ErrorCode::Overflow},
                    PowerErrorCase{-1e100, 5.0, conversions::ErrorCode::Overflow},
                    PowerErrorCase{std::nan(""), 2.0, conversions::ErrorCode::InvalidArgument}));

}  // namespace
