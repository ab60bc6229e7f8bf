#include "calc/pressure_loss.h"

#include <cmath>

#include "runtime/conversions/number_reader.h"
#include "runtime/conversions/power.h"
#include "runtime/conversions/runtime_error.h"
#include "runtime/conversions/single.h"

namespace calc {
namespace {

constexpr float kSecondsPerMinute = 60.0f;
constexpr double kFlowExponent = 1.85;
constexpr double kCoefficient = 1.6;  // times 10 to the 8th
constexpr double kDiameterExponent = 5.0;
// 10 to the 8th by the power function, as the formula has it; the same for
// every calculation, so worked out once, when the program starts.
const double kHundredMillion = conversions::Power(10.0, 8.0);

// The floating-point status test made after each stage of the formula: an
// infinity is an overflow, a NaN an invalid operation.
void CheckStatus(double value) {
  if (std::isnan(value)) throw conversions::RuntimeError(conversions::ErrorCode::InvalidArgument);
  if (std::isinf(value)) throw conversions::RuntimeError(conversions::ErrorCode::Overflow);
}

float ReadSingle(std::string_view text) {
  return conversions::ToSingle(conversions::ReadNumber(text));
}

}  // namespace

void StoreInputs(CalculationState& state, const EntryTexts& texts) {
  state.FreeAirFlow = ReadSingle(texts.free_air_flow);
  state.PipeLength = ReadSingle(texts.pipe_length);
  state.InnerDiameter = ReadSingle(texts.inner_diameter);
  state.InletPressure = ReadSingle(texts.inlet_pressure);
}

void EvaluatePressureLoss(CalculationState& state) {
  // Negative zero compares equal to zero here too.
  if (state.InnerDiameter == 0.0f || state.InletPressure == 0.0f) {
    state.PressureLoss = 0.0f;
    return;
  }

  // m³/min to m³/s; the quotient is carried in double precision.
  const double q = static_cast<double>(state.FreeAirFlow) / static_cast<double>(kSecondsPerMinute);
  CheckStatus(q);

  const double a = conversions::Power(q, kFlowExponent);
  const double n = kHundredMillion * kCoefficient * a * static_cast<double>(state.PipeLength);
  CheckStatus(n);

  const double m = conversions::Power(static_cast<double>(state.InnerDiameter), kDiameterExponent) *
                   static_cast<double>(state.InletPressure);
  if (m == 0.0) {
    throw conversions::RuntimeError(n == 0.0 ? conversions::ErrorCode::InvalidArgument
                                             : conversions::ErrorCode::DivisionByZero);
  }
  const double loss = n / m;
  CheckStatus(loss);
  state.PressureLoss = conversions::ToSingle(loss);
}

void CalculatePressureLoss(CalculationState& state, const EntryTexts& texts) {
  StoreInputs(state, texts);
  EvaluatePressureLoss(state);
}

}  // namespace calc
