#pragma once

// The browser backend of the form runtime, compiled to WebAssembly. It
// implements:
//   - building the page from a FormDefinition, through web_dom.js, which
//     gets the form and each control as one JSON object with named fields:
//     text boxes as <input>, combo boxes as editable WAI-ARIA comboboxes with
//     a listbox, labels as <label for> or <div>, frames with their title and
//     their lines as SVG, command buttons as <button>, all placed from twips
//     in CSS pixels (1/96 inch), which web_layout.js turns into lengths that
//     follow the user's font size, or into one column;
//   - on the shared FormBase, which raises Load once before the page is
//     shown and dispatches the clicks of each button by mouse and keyboard;
//     Tab follows the element order, which is the focus order unless the
//     page is told otherwise;
//   - the Form operations, Announce through a visually hidden live region
//     (role="status"), the decimal separator of the browser's language,
//     and handing any error that leaves a handler to the error reporter,
//     after which the page goes on.

#include <optional>
#include <string>
#include <vector>

#include "runtime/form_base.h"
#include "runtime/form_definition.h"

namespace runtime::web {

class WebForm final : public FormBase {
 public:
  // Without a reporter, an uncaught error is shown in the page's modal
  // dialog (web_dialog.js).
  WebForm(const FormDefinition& definition, FormEvents events, ErrorReporter report = {});

  // A press of the button at this control index, from the page.
  void Clicked(std::size_t index);

  // Asked of the page at the first calculation, not at the start (see
  // bench/README.md).
  std::string DecimalSeparator() const override;

 private:
  // The items added since the last call into the page, in one call.
  void AddPendingItems();

  // The control as one JSON object, its kind by the table's name.
  void CreateControl(ControlId control) override;
  // Line by line, in CSS pixels; the page draws them as SVG.
  void DrawLines(ControlId container, std::vector<LineDefinition> lines) override;
  // The page ties the label and its entry, the entry and its unit, by the
  // control's fields namesEntry and unitOf: nothing more to send.
  void NameEntry(ControlId label, ControlId entry) override;
  void DescribeUnit(ControlId entry, std::string_view unit) override;
  // Sent only where the elements' order is not the focus order already.
  void SetTabOrder(const std::vector<ControlId>& order) override;
  // The items Load added go first, in one call.
  void Show(std::optional<ControlId> first) override;
  // In the page's dialog.
  void ShowError(const UncaughtError& error) override;
  // Kept until the handler is done.
  void AppendItem(ControlId combo, std::string_view item) override;
  // Allocated by the page, freed here.
  std::string ControlText(ControlId control) const override;
  // Through the page's live region.
  void Speak(std::string_view words) override;
  // Each as a C string for the page.
  void ShowCaption(ControlId label, std::string_view caption) override;
  void ShowForeColor(ControlId label, conversions::Rgb color) override;
  void ShowDescription(ControlId control, std::string_view description) override;

  mutable std::optional<std::string> decimal_separator_;
  // The index of each item's list and the item, each ended by a zero byte.
  std::string pending_items_;
};

}  // namespace runtime::web
