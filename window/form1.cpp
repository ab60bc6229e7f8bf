#include "window/form1.h"

#include <array>
#include <string>
#include <string_view>

#include "runtime/conversions/char_text.h"
#include "runtime/conversions/list_item_text.h"
#include "runtime/conversions/number_reader.h"
#include "runtime/conversions/palette.h"
#include "runtime/conversions/pattern_format.h"
#include "runtime/form_rules.h"
#include "window/form1_definition.h"
#include "window/pipe_sizes.h"

namespace window {
namespace {

constexpr int kInchMarkCode = 34;

// The grade in words, so that it reaches a user who cannot tell the two
// colours apart or hears the result from a screen reader: two results both
// shown as 0.1 may stand on either side of the limit.
std::string ResultDescription(const std::string& shown, bool above_limit,
                              const std::string& separator) {
  const std::string limit = runtime::FormatOneToThreeDecimals(kAcceptableLoss, separator);
  std::string words = "Basınç kaybı " + shown + " bar: ";
  words += above_limit ? "çok yüksek, " + limit + " bar sınırının üstünde."
                       : "kabul edilebilir, " + limit + " bar sınırı içinde.";
  return words;
}

// The four entries in the order they are read, with their texts.
struct EntryText {
  runtime::ControlId entry;
  std::string text;
};
using EntryTexts = std::array<EntryText, 4>;

EntryTexts CalculateFromEntries(runtime::Form& form, calc::CalculationState& state) {
  EntryTexts read = {{{kFlowEntry, {}}, {kLengthEntry, {}}, {kDiameterEntry, {}}, {kPressureEntry, {}}}};
  for (EntryText& entry : read) entry.text = form.Text(entry.entry);
  calc::CalculatePressureLoss(state, {read[0].text, read[1].text, read[2].text, read[3].text});
  return read;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number reader stops at a comma on purpose, so that a typed 7,5 reads
// as 7; a user who meant a decimal comma is told what was read. Nothing is
// said of a number followed by anything else, as every list item is.
std::string CommaWarning(const EntryText& entry) {
  const std::string_view text = entry.text;
  const std::size_t end = runtime::ScanNumber(text).length;
  if (end == 0 || end + 1 >= text.size() || text[end] != ',' || !IsDigit(text[end + 1])) return {};
  std::size_t start = 0;
  while (IsBlank(text[start])) ++start;
  std::size_t typed_end = end + 1;
  while (typed_end < text.size() && IsDigit(text[typed_end])) ++typed_end;
  std::string words = " Uyarı: ";
  words += runtime::EntryName(Form1Definition(), entry.entry);
  words += " ";
  words += text.substr(start, typed_end - start);
  words += " yazıldı, ";
  words += text.substr(start, end - start);
  words += " olarak okundu; ondalık ayırıcı noktadır.";
  return words;
}

}  // namespace

void Form1Load(runtime::Form& form) {
  for (const PipeSize& size : kPipeSizes) {
    std::string item(size.before_inch_mark);
    item += runtime::CharText(kInchMarkCode);
    item += size.after_inch_mark;
    form.AddItem(kDiameterEntry, item);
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
  const bool above_limit = state.PressureLoss > kAcceptableLoss;
  const runtime::PaletteEntry grade =
      above_limit ? runtime::PaletteEntry::DarkRed : runtime::PaletteEntry::DarkCyan;
  form.SetForeColor(kResult, runtime::PaletteColor(grade));
  const std::string separator = form.DecimalSeparator();
  const std::string shown = runtime::FormatOneToThreeDecimals(state.PressureLoss, separator);
  form.SetCaption(kResult, shown);
  std::string words = ResultDescription(shown, above_limit, separator);
  for (const EntryText& entry : read) words += CommaWarning(entry);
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
