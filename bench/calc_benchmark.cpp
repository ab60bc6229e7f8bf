// One press of the button without the window: the calculation from the four
// entry texts and the formatting of its result.

#include <benchmark/benchmark.h>

#include "calc/pressure_loss.h"
#include "runtime/conversions/pattern_format.h"

namespace {

void CalculateAndFormat(benchmark::State& state) {
  calc::CalculationState calculation;
  for (auto _ : state) {
    calc::CalculatePressureLoss(calculation, {"10", "100", "53.0  (2\", DN 50)", " 7"});
    std::string text = conversions::FormatOneToThreeDecimals(calculation.PressureLoss, ",");
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(CalculateAndFormat);

void FormatLargest(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = conversions::FormatOneToThreeDecimals(3.4028234663852886e38, ".");
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(FormatLargest);

}  // namespace

BENCHMARK_MAIN();
