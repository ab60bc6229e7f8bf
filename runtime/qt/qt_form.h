#pragma once

// The Qt 6 Widgets backend of the form runtime. It implements:
//   - building the window from a FormDefinition: text boxes as QLineEdit,
//     combo boxes as QComboBox, labels as QLabel, frames as QGroupBox,
//     command buttons, and the lines on their container;
//   - raising Load once before the first show, and Click of each button by
//     mouse and keyboard;
//   - the Form operations Text, AddItem, SetCaption, SetForeColor,
//     SetDescription (tool tip and accessible description), Announce (see
//     qt_accessible.h) and the user's decimal separator;
//   - the window role for the window, each unit as its entry's accessible
//     description, and the error box's button in the window's language;
//   - handing any error that leaves a handler to the error reporter, after
//     which the window goes on.
// Tests drive it through the widgets it exposes.

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "runtime/form.h"
#include "runtime/form_definition.h"
#include "runtime/form_rules.h"

namespace runtime::qt {

class Announcer;

class QtForm final : public Form {
 public:
  // Without a reporter, an uncaught error is shown in a modal message box
  // over the window. Throws std::logic_error for a definition or events
  // that CheckDefinition refuses.
  QtForm(const FormDefinition& definition, FormEvents events, ErrorReporter report = {});
  ~QtForm() override;
  QtForm(const QtForm&) = delete;
  QtForm& operator=(const QtForm&) = delete;

  // Raises Load the first time, then shows the window with the focus on the
  // first control in tab order.
  void Start();

  QWidget* window() const { return window_.get(); }
  QWidget* widget(ControlId control) const;

  std::string Text(ControlId control) const override;
  void AddItem(ControlId control, std::string_view item) override;
  void SetCaption(ControlId control, std::string_view caption) override;
  void SetForeColor(ControlId control, Rgb color) override;
  void SetDescription(ControlId control, std::string_view description) override;
  void Announce(std::string_view words) override;
  std::string DecimalSeparator() const override { return decimal_separator_; }

 private:
  QWidget* CreateControl(const ControlDefinition& control, QWidget* parent);
  void SetIcon(std::string_view png);
  void ConnectClicks();
  void SetTabOrder();
  void Raise(const EventHandler& handler);

  const FormDefinition& definition_;
  FormEvents events_;
  ErrorReporter report_;
  std::unique_ptr<QWidget> window_;
  std::unique_ptr<Announcer> announcer_;
  std::vector<QWidget*> widgets_;  // owned by window_, by control index
  std::string decimal_separator_;
  LoadOnce load_;
};

}  // namespace runtime::qt
