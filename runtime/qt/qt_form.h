#pragma once

// The Qt 6 Widgets backend of the form runtime, on the shared FormBase. It
// makes text boxes as QLineEdit, combo boxes as QComboBox, labels as QLabel
// (a label with a box of its own as BoxLabel), frames as FrameBox and
// command buttons as CommandButton, the lines on their container
// (qt_widgets.h); it names each entry by its label as the label's buddy and
// gives it its unit as its accessible description; SetDescription is a tool
// tip and the accessible description, Announce goes through Announcer
// (qt_accessible.h), the window has the window role, the decimal separator
// is the user's locale's, and an uncaught error is shown in a message box
// whose button is in the window's language. Tests drive it through the
// widgets it exposes.

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "runtime/form_base.h"
#include "runtime/form_definition.h"

namespace runtime::qt {

class Announcer;

class QtForm final : public FormBase {
 public:
  QtForm(const FormDefinition& definition, FormEvents events, ErrorReporter report = {});
  ~QtForm() override;

  QWidget* window() const { return window_.get(); }
  QWidget* widget(ControlId control) const;

  std::string DecimalSeparator() const override { return decimal_separator_; }

 private:
  // The window's title, font, fixed size and icon.
  void SetUpWindow();
  void SetIcon(std::string_view png);

  // The focus is given before the window is shown and activated.
  void Show(std::optional<ControlId> first) override;
  // A modal QMessageBox, its one button in the window's language.
  void ShowError(const UncaughtError& error) override;
  // Qt's own focus chain.
  void SetTabOrder(const std::vector<ControlId>& order) override;
  // A widget of the kind's class (above), a button's clicked signal
  // connected to Click.
  void CreateControl(ControlId control) override;
  // The label becomes the entry's buddy.
  void NameEntry(ControlId label, ControlId entry) override;
  // As the entry's accessible description.
  void DescribeUnit(ControlId entry, std::string_view unit) override;
  // A LinesWidget over the container.
  void DrawLines(ControlId container, std::vector<LineDefinition> lines) override;
  // A line edit's text, a combo's current text or a label's.
  std::string ControlText(ControlId control) const override;
  // Keeping the edit field and the selection, which QComboBox would change.
  void AppendItem(ControlId combo, std::string_view item) override;
  void ShowCaption(ControlId label, std::string_view caption) override;
  // The palette's window text.
  void ShowForeColor(ControlId label, conversions::Rgb color) override;
  // The tool tip and the accessible description.
  void ShowDescription(ControlId control, std::string_view description) override;
  // Through the Announcer.
  void Speak(std::string_view words) override;

  std::unique_ptr<QWidget> window_;
  std::unique_ptr<Announcer> announcer_;
  std::vector<QWidget*> widgets_;  // owned by window_, by control index
  std::string decimal_separator_;
};

}  // namespace runtime::qt
