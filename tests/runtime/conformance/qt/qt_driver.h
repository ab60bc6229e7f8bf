#pragma once

// The calculator window built by the Qt backend and shown offscreen, with
// errors collected instead of shown in a message box (or shown, and
// answered), driven as a user does
// through QTest's keys and clicks. The conformance cases use it as their
// driver; the Qt backend's own tests reach its widgets.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

#include "runtime/qt/qt_form.h"
#include "window_driver.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace conformance {

class QtDriver : public WindowDriver {
 public:
  explicit QtDriver(const DriverOptions& options = {});
  ~QtDriver() override;

  runtime::qt::QtForm& form() { return *form_; }
  QWidget* Widget(Control control) const { return form_->widget(window::Id(control)); }
  QLineEdit* Edit(Control control) const { return qobject_cast<QLineEdit*>(Widget(control)); }
  QComboBox* Combo(Control control) const { return qobject_cast<QComboBox*>(Widget(control)); }
  // The edit field that takes the keys: a combo's own, or the text box.
  QLineEdit* EditField(Control control) const;
  QLabel* ResultLabel() const { return qobject_cast<QLabel*>(Widget(Control::Label10)); }
  QPushButton* Button() const { return qobject_cast<QPushButton*>(Widget(Control::Command1)); }
  // The words announced since the window opened, with hear_announcements.
  const std::vector<QString>& AnnouncedWords() const;

  runtime::Form& Form() override { return *form_; }
  calc::CalculationState& State() override { return state_; }
  const std::vector<runtime::UncaughtError>& Errors() override { return errors_; }
  std::string Title() override;
  bool IsOpen() override;
  int Dpi() override;
  int LayoutDpi() override { return 96; }
  Rect ClientSize() override;
  Rect RectOf(Control control) override;
  bool IsVisible(Control control) override;
  std::string Caption(Control control) override;
  int FontHeight(Control control) override;
  bool IsBold(Control control) override;
  bool HasBorder(Control control) override;
  bool IsDefaultButton(Control control) override;
  std::vector<std::string> Items(Control list) override;
  int Selected(Control list) override;
  std::string EntryText(Control entry) override;
  std::optional<Control> Focus() override;
  std::string ToolTip(Control control) override;
  std::string DrawnText(Control label) override;
  conversions::Rgb ForeColor(Control label) override;
  Image Grab(Control control) override;
  int Announcements() override;
  int ErrorBoxesAnswered() override;
  void TypeInto(Control entry, const std::string& text) override;
  void Type(const std::string& text) override;
  void Paste(Control entry, const std::string& text) override;
  void Press(Key key) override;
  void Click(Control control) override;
  void SetFocus(Control control) override;
  void Pick(Control list, int index) override;
  void SwitchAwayAndBack() override;

 private:
  DriverOptions options_;
  QPalette saved_palette_;
  // Answers the window's error boxes, with show_error_boxes.
  QTimer box_answerer_;
  int boxes_answered_ = 0;
  calc::CalculationState state_;
  std::vector<runtime::UncaughtError> errors_;
  std::unique_ptr<runtime::qt::QtForm> form_;
};

}  // namespace conformance
