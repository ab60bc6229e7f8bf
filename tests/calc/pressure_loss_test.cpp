#include "calc/pressure_loss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/conversions/runtime_error.h"

namespace {

// Expected losses are the single-precision values nearest to the formula's
// exact real value for the stored single inputs, worked out with 60-digit
// decimal arithmetic; nine significant digits name each single exactly.
struct LossCase {
  const char* flow;
  const char* length;
  const char* diameter;
  const char* pressure;
  float expected;
};

void PrintTo(const LossCase& c, std::ostream* os) {
  *os << '"' << c.flow << "\" \"" << c.length << "\" \"" << c.diameter << "\" \"" << c.pressure
      << '"';
}

calc::EntryTexts Texts(const LossCase& c) { return {c.flow, c.length, c.diameter, c.pressure}; }

class PressureLossTest : public testing::TestWithParam<LossCase> {};

TEST_P(PressureLossTest, ComputesTheLossInSinglePrecision) {
  const LossCase& c = GetParam();
  calc::CalculationState state;
  calc::CalculatePressureLoss(state, Texts(c));
  EXPECT_EQ(state.PressureLoss, c.expected) << std::hexfloat << state.PressureLoss;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PressureLossTest,
    testing::Values(
        // The typical request: row 9 of the pipe sizes and " 7" of the pressures.
        LossCase{"10", "100", "53.0  (2\", DN 50)", " 7", 0.198638201f},
        LossCase{"10", "100", "68.8", "7", 0.0538889654f},
        LossCase{"5", "50", "53", "7", 0.0275503602f}, LossCase{"3", "30", "16", "6", 2.98940372f},
        LossCase{"1", "1", "6.2  (1/8\", DN 6)", " 3", 2.98854995f},
        LossCase{"100", "1000", "155.4  (6\", DN 150)", " 16", 0.283899873f},
        LossCase{"10", "100", "53", " 7.5", 0.185395658f},
        // A comma ends the number: 53,0 is 53 and 7,5 is 7.
        LossCase{"10", "100", "53,0", "7,5", 0.198638201f},
        // A negative pressure or diameter gives a negative loss.
        LossCase{"10", "100", "53", "-7", -0.198638201f},
        LossCase{"10", "100", "-53", "7", -0.198638201f},
        LossCase{"10", "100", "53", "0.0001", 13904.6748f},
        // Zero flow or length passes through the formula.
        LossCase{"0", "100", "53", "7", 0.0f}, LossCase{"10", "0", "53", "7", 0.0f},
        LossCase{"letters", "100", "53", "7", 0.0f},
        // A zero diameter or pressure gives 0 without the formula, so even a
        // negative flow, which the formula rejects, does not fail.
        LossCase{"", "", "", "", 0.0f}, LossCase{"10", "100", "", "7", 0.0f},
        LossCase{"10", "100", "53", "bar", 0.0f}, LossCase{"-5", "100", "0", "7", 0.0f},
        LossCase{"-5", "100", "53", "", 0.0f}, LossCase{"-5", "100", "-0", "7", 0.0f},
        LossCase{"10", "100", "53", "1e-50", 0.0f}));

TEST(PressureLoss, StoresTheFourInputsAsSingles) {
  calc::CalculationState state;
  calc::CalculatePressureLoss(state, {"10", "100", "68.8  (2 1/2\", DN 65)", " 7.5"});
  EXPECT_EQ(state.FreeAirFlow, 10.0f);
  EXPECT_EQ(state.PipeLength, 100.0f);
  EXPECT_EQ(state.InnerDiameter, 68.8f);
  EXPECT_EQ(state.InletPressure, 7.5f);
}

TEST(PressureLoss, StartsAtZero) {
  const calc::CalculationState state;
  EXPECT_EQ(state.FreeAirFlow, 0.0f);
  EXPECT_EQ(state.PipeLength, 0.0f);
  EXPECT_EQ(state.InnerDiameter, 0.0f);
  EXPECT_EQ(state.InletPressure, 0.0f);
  EXPECT_EQ(state.PressureLoss, 0.0f);
}

TEST(PressureLoss, EvaluatesStoredValuesWithoutTexts) {
  calc::CalculationState state;
  state.FreeAirFlow = 10.0f;
  state.PipeLength = 100.0f;
  state.InnerDiameter = 53.0f;
  state.InletPressure = 7.0f;
  calc::EvaluatePressureLoss(state);
  EXPECT_EQ(state.PressureLoss, 0.198638201f);
}

struct FailureCase {
  const char* flow;
  const char* length;
  const char* diameter;
  const char* pressure;
  conversions::ErrorCode code;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << '"' << c.flow << "\" \"" << c.length << "\" \"" << c.diameter << "\" \"" << c.pressure
      << '"';
}

class PressureLossFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(PressureLossFailureTest, RaisesAndKeepsTheInputs) {
  const FailureCase& c = GetParam();
  calc::CalculationState state;
  try {
    calc::CalculatePressureLoss(state, {c.flow, c.length, c.diameter, c.pressure});
    FAIL() << "no error, loss " << state.PressureLoss;
  } catch (const conversions::RuntimeError& error) {
    EXPECT_EQ(error.code(), c.code) << error.what();
  }
  // Every value that could be read is stored, even though the formula failed.
  calc::CalculationState read;
  calc::StoreInputs(read, {c.flow, c.length, c.diameter, c.pressure});
  EXPECT_EQ(state.FreeAirFlow, read.FreeAirFlow);
  EXPECT_EQ(state.PipeLength, read.PipeLength);
  EXPECT_EQ(state.InnerDiameter, read.InnerDiameter);
  EXPECT_EQ(state.InletPressure, read.InletPressure);
  EXPECT_FALSE(std::isinf(state.PressureLoss));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PressureLossFailureTest,
    testing::Values(
        // The fractional power of a negative flow.
        FailureCase{"-5", "100", "53", "7", conversions::ErrorCode::InvalidArgument},
        FailureCase{"-0.001", "0", "53", "-7", conversions::ErrorCode::InvalidArgument},
        // Results beyond the single-precision range.
        FailureCase{"10", "100", "1e-30", "7", conversions::ErrorCode::Overflow},
        FailureCase{"10", "100", "1e-5", "1e-5", conversions::ErrorCode::Overflow},
        FailureCase{"3e38", "3e38", "1e-45", "1e-45", conversions::ErrorCode::Overflow},
        FailureCase{"1e30", "100", "1", "1", conversions::ErrorCode::Overflow},
        FailureCase{"10", "100", "-1e-20", "7", conversions::ErrorCode::Overflow}));

TEST(PressureLoss, FailureKeepsInputsStoredInReadingOrder) {
  calc::CalculationState state;
  calc::CalculatePressureLoss(state, {"10", "100", "53", "7"});
  const float previous_loss = state.PressureLoss;

  calc::CalculationState failed = state;
  EXPECT_THROW(calc::CalculatePressureLoss(failed, {"-5", "20", "30", "4"}),
               conversions::RuntimeError);
  EXPECT_EQ(failed.FreeAirFlow, -5.0f);
  EXPECT_EQ(failed.PipeLength, 20.0f);
  EXPECT_EQ(failed.InnerDiameter, 30.0f);
  EXPECT_EQ(failed.InletPressure, 4.0f);

  // A length too large for a single fails while it is read: the flow before
  // it is stored, the entries after it keep their old values.
  calc::CalculationState unread = state;
  EXPECT_THROW(calc::CalculatePressureLoss(unread, {"5", "1e39", "30", "4"}),
               conversions::RuntimeError);
  EXPECT_EQ(unread.FreeAirFlow, 5.0f);
  EXPECT_EQ(unread.PipeLength, 100.0f);
  EXPECT_EQ(unread.InnerDiameter, 53.0f);
  EXPECT_EQ(unread.InletPressure, 7.0f);
  EXPECT_EQ(unread.PressureLoss, previous_loss);
}

}  // namespace
