#include "window/form1.h"

#include <array>
#include <string>

#include "request/comma_warning.h"
#include "request/grade.h"
#include "request/pipe_sizes.h"
#include "runtime/conversions/list_item_text.h"
#include "runtime/conversions/palette.h"
#include "runtime/form_rules.h"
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

// The four entries in the order they are read, with their texts.
struct EntryText {
  runtime::ControlId entry;
  std::string text;
};
using EntryTexts = std::array<EntryText, 4>;

EntryTexts CalculateFromEntries(runtime::Form& form, calc::CalculationState& state) {
  EntryTexts read = {
      {{kFlowEntry, {}}, {kLengthEntry, {}}, {kDiameterEntry, {}}, {kPressureEntry, {}}}};
  for (EntryText& entry : read) entry.text = form.Text(entry.entry);
  calc::CalculatePressureLoss(state, {read[0].text, read[1].text, read[2].text, read[3].text});
  return read;
}

// A warning after the grade for each entry whose number a comma and a digit
// follow.
std::string CommaWarnings(const EntryTexts& read) {
  std::string words;
  for (const EntryText& entry : read) {
    const std::string warning =
        request::CommaWarning(runtime::EntryName(Form1Definition(), entry.entry), entry.text);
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
    form.AddItem(kPressureEntry, runtime::ListItemText(pressure));
  }
}

void CalculatePressureLoss(runtime::Form& form, calc::CalculationState& state) {
  CalculateFromEntries(form, state);
}

void Command1Click(runtime::Form& form, calc::CalculationState& state) {
  const EntryTexts read = CalculateFromEntries(form, state);
  const bool above_limit = request::IsAboveLimit(state.PressureLoss);
  const runtime::PaletteEntry grade =
      above_limit ? runtime::PaletteEntry::DarkRed : runtime::PaletteEntry::DarkCyan;
  form.SetForeColor(kResult, runtime::PaletteColor(grade));
  const std::string separator = form.DecimalSeparator();
  const std::string shown = request::ShownLoss(state.PressureLoss, separator);
  form.SetCaption(kResult, shown);
  const std::string words = ResultDescription(shown, above_limit, separator) + CommaWarnings(read);
  form.SetDescription(kResult, words);
  // The result changes where the focus is not: a screen reader speaks it
  // only when told.
  form.Announce(words);
}

runtime::FormEvents Form1Events(calc::CalculationState& state) {
  runtime::FormEvents events;
  events.load = Form1Load;
  events.clicks.push_back(
      {kCalculateButton, [&state](runtime::Form& form) { Command1Click(form, state); }});
  return events;
}

}  // namespace window
