#include "window/form1.h"

#include <string>

#include "request/grade.h"
#include "request/pipe_sizes.h"
#include "runtime/conversions/list_item_text.h"
#include "runtime/conversions/palette.h"
#include "window/form1_definition.h"

namespace window {
namespace {

// The grade in words, so that it reaches a user who cannot tell the two
// colours apart or hears the result from a screen reader: two results both
// shown as 0.1 may stand on either side of the limit.
std::string ResultDescription(const std::string& shown, bool above_limit,
                              const std::string& separator) {
  return "Basınç kaybı " + request::ResultLine(shown, above_limit, separator);
}

}  // namespace

void Form1Load(runtime::Form& form) {
  for (const request::PipeSize& size : request::kPipeSizes) {
    form.AddItem(kDiameterEntry, request::PipeSizeItem(size));
  }
  // Every half step is exact in single precision, so the list ends on 16.
  for (float pressure = 3.0f; !(pressure > 16.0f); pressure += 0.5f) {
    form.AddItem(kPressureEntry, runtime::ListItemText(pressure));
  }
}

void CalculatePressureLoss(runtime::Form& form, calc::CalculationState& state) {
  const std::string flow = form.Text(kFlowEntry);
  const std::string length = form.Text(kLengthEntry);
  const std::string diameter = form.Text(kDiameterEntry);
  const std::string pressure = form.Text(kPressureEntry);
  calc::CalculatePressureLoss(state, {flow, length, diameter, pressure});
}

void Command1Click(runtime::Form& form, calc::CalculationState& state) {
  CalculatePressureLoss(form, state);
  const bool above_limit = request::IsAboveLimit(state.PressureLoss);
  const runtime::PaletteEntry grade =
      above_limit ? runtime::PaletteEntry::DarkRed : runtime::PaletteEntry::DarkCyan;
  form.SetForeColor(kResult, runtime::PaletteColor(grade));
  const std::string separator = form.DecimalSeparator();
  const std::string shown = request::ShownLoss(state.PressureLoss, separator);
  form.SetCaption(kResult, shown);
  form.SetDescription(kResult, ResultDescription(shown, above_limit, separator));
}

runtime::FormEvents Form1Events(calc::CalculationState& state) {
  runtime::FormEvents events;
  events.load = Form1Load;
  events.clicks.push_back(
      {kCalculateButton, [&state](runtime::Form& form) { Command1Click(form, state); }});
  return events;
}

}  // namespace window
