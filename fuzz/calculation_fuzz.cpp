// The whole calculation on four arbitrary entry texts, split at the first
// three NUL bytes: it either stores five values, each input as the reader
// reads it and a finite loss, or raises one of the named errors.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/pressure_loss.h"
#include "fuzz/fuzz_check.h"
#include "runtime/conversions/number_reader.h"
#include "runtime/conversions/pattern_format.h"
#include "runtime/conversions/runtime_error.h"
#include "runtime/conversions/single.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> texts;
  std::size_t from = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t at = input.find('\0', from);
    if (at == std::string_view::npos) break;
    texts.push_back(input.substr(from, at - from));
    from = at + 1;
  }
  texts.push_back(input.substr(std::min(from, input.size())));
  texts.resize(4);

  calc::CalculationState state;
  try {
    calc::CalculatePressureLoss(state, {texts[0], texts[1], texts[2], texts[3]});
  } catch (const conversions::RuntimeError& error) {
    const conversions::ErrorCode code = error.code();
    FUZZ_CHECK(code == conversions::ErrorCode::InvalidArgument ||
                   code == conversions::ErrorCode::Overflow ||
                   code == conversions::ErrorCode::DivisionByZero,
               "error %s", error.what());
    return 0;
  }
  FUZZ_CHECK(std::isfinite(state.PressureLoss), "loss %g", static_cast<double>(state.PressureLoss));
  const float inputs[] = {state.FreeAirFlow, state.PipeLength, state.InnerDiameter,
                          state.InletPressure};
  for (int i = 0; i < 4; ++i) {
    const float expected = conversions::ToSingle(conversions::ReadNumber(texts[i]));
    FUZZ_CHECK(inputs[i] == expected || (std::isnan(inputs[i]) && std::isnan(expected)),
               "input %d stored as %g, reads as %g", i, static_cast<double>(inputs[i]),
               static_cast<double>(expected));
  }
  if (state.InnerDiameter == 0.0f || state.InletPressure == 0.0f) {
    FUZZ_CHECK(state.PressureLoss == 0.0f, "loss %g without the formula",
               static_cast<double>(state.PressureLoss));
  }
  // Whatever was computed can be shown.
  FUZZ_CHECK(!conversions::FormatOneToThreeDecimals(state.PressureLoss, ",").empty(), "empty text");
  return 0;
}
