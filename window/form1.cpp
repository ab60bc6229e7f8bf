#include "window/form1.h"

#include <array>
#include <memory>
#include <string>

#include "request/entry_reading.h"
#include "request/grade.h"
#include "request/pipe_sizes.h"
#include "runtime/conversions/list_item_text.h"
#include "runtime/conversions/palette.h"
#include "runtime/form_rules.h"
#include "window/form1_definition.h"

namespace window {
namespace {

// The four entries in the order they are read, with their texts.
constexpr std::array<runtime::ControlId, 4> kEntryControls = {kFlowEntry, kLengthEntry,
                                                              kDiameterEntry, kPressureEntry};
using EntryTexts = std::array<std::string, 4>;

EntryTexts CalculateFromEntries(runtime::Form& form, calc::CalculationState& state) {
  EntryTexts read;
  for (std::size_t i = 0; i < read.size(); ++i) read[i] = form.Text(kEntryControls[i]);
  calc::CalculatePressureLoss(state, {read[0], read[1], read[2], read[3]});
  return read;
}

// The grade in words, so that it reaches a user who cannot tell the two
// colours apart or hears the result from a screen reader: two results both
// shown as 0.1 may stand on either side of the limit, and a loss of 0 from
// an empty diameter is no grade at all. Then a warning for each entry
// whose text was not read whole, in reading order.
std::string ResultDescription(const calc::CalculationState& state, const std::string& shown,
                              const std::string& separator, const EntryTexts& read) {
  std::string words =
      "Basınç kaybı " +
      request::ResultLine(
          state.PressureLoss, shown,
          request::NoGradeReason(state.PipeLength, state.InnerDiameter, state.InletPressure),
          separator);
  for (std::size_t i = 0; i < read.size(); ++i) {
    const std::string warning = request::ReadingWarning(request::kEntries[i], read[i]);
    if (!warning.empty()) words += " " + warning;
  }
  return words;
}

}  // namespace

void Form1Load(runtime::Form& form) {
  for (const request::PipeSize& size : request::kPipeSizes) {
    form.AddItem(kDiameterEntry, request::PipeSizeItem(size));
  }
  // Every half step is exact in single precision, so the list ends on 16.
  for (float pressure = 3.0f; !(pressure > 16.0f); pressure += 0.5f) {
    form.AddItem(kPressureEntry, conversions::ListItemText(pressure));
  }
}

void Command1Click(runtime::Form& form, calc::CalculationState& state, std::string& shown_words) {
  EntryTexts read;
  try {
    read = CalculateFromEntries(form, state);
  } catch (...) {
    // The error goes on to the runtime, which shows it; what stays on
    // screen must not be taken for these entries' result.
    form.SetDescription(kResult, shown_words.empty()
                                     ? "Son hesap yapılamadı."
                                     : "Son hesap yapılamadı; gösterilen sonuç önceki girişlere "
                                       "ait. " +
                                           shown_words);
    throw;
  }
  const bool above_limit = request::IsAboveLimit(state.PressureLoss);
  const conversions::PaletteEntry grade =
      above_limit ? conversions::PaletteEntry::DarkRed : conversions::PaletteEntry::DarkCyan;
  form.SetForeColor(kResult, conversions::PaletteColor(grade));
  const std::string separator = form.DecimalSeparator();
  const std::string shown = request::ShownLoss(state.PressureLoss, separator);
  form.SetCaption(kResult, shown);
  shown_words = ResultDescription(state, shown, separator, read);
  form.SetDescription(kResult, shown_words);
  // The result changes where the focus is not: a screen reader speaks it
  // only when told.
  form.Announce(shown_words);
}

runtime::FormEvents Form1Events(calc::CalculationState& state) {
  runtime::FormEvents events;
  events.load = Form1Load;
  auto shown_words = std::make_shared<std::string>();
  events.clicks.push_back({kCalculateButton, [&state, shown_words](runtime::Form& form) {
                             Command1Click(form, state, *shown_words);
                           }});
  return events;
}

}  // namespace window
