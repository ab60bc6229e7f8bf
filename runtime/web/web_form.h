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
//   - raising Load once before the page is shown, and Click of each button
//     by mouse and keyboard;
//   - the Form operations, Announce through a visually hidden live region
//     (role="status"), the decimal separator of the browser's language,
//     and handing any error that leaves a handler to the error reporter,
//     after which the page goes on.

#include <optional>
#include <string>

#include "runtime/form.h"
#include "runtime/form_definition.h"
#include "runtime/form_rules.h"

namespace runtime::web {

class WebForm final : public Form {
 public:
  // Without a reporter, an uncaught error is shown in the page's modal
  // dialog (web_dialog.js). Throws std::logic_error for a definition or
  // events that CheckDefinition refuses.
  WebForm(const FormDefinition& definition, FormEvents events, ErrorReporter report = {});
  WebForm(const WebForm&) = delete;
  WebForm& operator=(const WebForm&) = delete;

  // Raises Load the first time, then shows the page with the focus on the
  // first control in tab order.
  void Start();
  // A press of the button at this control index, from the page.
  void Clicked(std::size_t index);

  std::string Text(ControlId control) const override;
  void AddItem(ControlId control, std::string_view item) override;
  void SetCaption(ControlId control, std::string_view caption) override;
  void SetForeColor(ControlId control, Rgb color) override;
  void SetDescription(ControlId control, std::string_view description) override;
  void Announce(std::string_view words) override;
  // Asked of the page at the first calculation, not at the start: the
  // first number format of a renderer costs it about 50 ms.
  std::string DecimalSeparator() const override;

 private:
  void Raise(const EventHandler& handler);
  // The items added since the last call into the page, in one call.
  void AddPendingItems();

  const FormDefinition& definition_;
  FormEvents events_;
  ErrorReporter report_;
  mutable std::optional<std::string> decimal_separator_;
  // The index of each item's list and the item, each ended by a zero byte.
  std::string pending_items_;
  LoadOnce load_;
};

}  // namespace runtime::web
