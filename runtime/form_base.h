#pragma once

// What every backend's form does the same way, done here once: the
// definition and its events checked before anything is made, the controls
// made in creation order, each entry tied to the label that names it and to
// its unit, the lines handed over by the container they stand on, the one
// tab order, Load raised once, clicks dispatched to their handlers and every
// error that leaves a handler reported. A backend derives from FormBase and
// writes the primitives below: how a control of each kind is made, how a
// window is shown and how the Form operations reach its controls.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/form.h"
#include "runtime/form_definition.h"

namespace runtime {

class FormBase : public Form {
 public:
  FormBase(const FormBase&) = delete;
  FormBase& operator=(const FormBase&) = delete;

  // Raises Load the first time, then shows the window with the focus on the
  // first control in tab order.
  void Start();

  // The Form operations, each checked here and done by a primitive below.
  std::string Text(ControlId control) const final { return ControlText(control); }
  void AddItem(ControlId control, std::string_view item) final;
  void SetCaption(ControlId control, std::string_view caption) final;
  void SetForeColor(ControlId control, conversions::Rgb color) final {
    ShowForeColor(control, color);
  }
  void SetDescription(ControlId control, std::string_view description) final {
    ShowDescription(control, description);
  }
  void Announce(std::string_view words) final { Speak(words); }

 protected:
  // Throws std::logic_error for a definition or events that CheckDefinition
  // refuses, before the backend makes anything. Without a reporter, an
  // uncaught error goes to ShowError.
  FormBase(const FormDefinition& definition, FormEvents events, ErrorReporter report);

  const FormDefinition& definition() const { return definition_; }

  // Makes the controls and ties them together through the primitives; the
  // backend's constructor calls it once its window stands.
  void Build();
  // A press of the control: raises its click handlers, if it has any.
  void Click(ControlId control);
  // Reports the unexpected error: for what fails in a backend's own event
  // handling, outside any handler.
  void ReportUnexpected();

  // Makes the control of its kind at its rectangle, with its caption, font
  // and tool tip, in its container (made before it).
  virtual void CreateControl(ControlId control) = 0;
  // Ties an entry to the label that names it, so that assistive technology
  // announces the entry by the label's caption.
  virtual void NameEntry(ControlId label, ControlId entry) = 0;
  // Tells the unit with the entry, as its accessible description.
  virtual void DescribeUnit(ControlId entry, std::string_view unit) = 0;
  // Draws lines (twips on container) on their container.
  virtual void DrawLines(ControlId container, std::vector<LineDefinition> lines) = 0;
  // Makes Tab go through the controls in order, and Shift+Tab back.
  virtual void SetTabOrder(const std::vector<ControlId>& order) = 0;
  // Shows the window, the focus on first where there is one.
  virtual void Show(std::optional<ControlId> first) = 0;
  // The work of Announce, SetForeColor, Text, AddItem, SetCaption and
  // SetDescription (form.h), done on the backend's own controls once the
  // base has checked the control's kind.
  virtual void Speak(std::string_view words) = 0;
  virtual void ShowForeColor(ControlId label, conversions::Rgb color) = 0;
  virtual std::string ControlText(ControlId control) const = 0;
  virtual void AppendItem(ControlId combo, std::string_view item) = 0;
  virtual void ShowCaption(ControlId label, std::string_view caption) = 0;
  virtual void ShowDescription(ControlId control, std::string_view description) = 0;
  // Shows an uncaught error in a message box over the window, titled with
  // its caption, with one button that closes it.
  virtual void ShowError(const UncaughtError& error) = 0;

 private:
  void Raise(const EventHandler& handler);

  const FormDefinition& definition_;
  FormEvents events_;
  ErrorReporter report_;
  bool loaded_ = false;
};

}  // namespace runtime
