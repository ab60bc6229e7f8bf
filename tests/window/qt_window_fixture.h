#pragma once

// The calculator window built by the Qt backend and shown offscreen, with
// errors collected instead of shown in a message box, and helpers that type
// and click as a user does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "calc/pressure_loss.h"
#include "runtime/qt/qt_form.h"
#include "window/form1.h"
#include "window/form1_definition.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace window_test {

class QtWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<runtime::qt::QtForm>(
        window::Form1Definition(), window::Form1Events(state_),
        [this](const runtime::UncaughtError& error) { errors_.push_back(error); });
    form_->Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_->window()));
  }

  QWidget* Widget(window::Control control) const { return form_->widget(window::Id(control)); }
  QLineEdit* Edit(window::Control control) const {
    return qobject_cast<QLineEdit*>(Widget(control));
  }
  QComboBox* Combo(window::Control control) const {
    return qobject_cast<QComboBox*>(Widget(control));
  }
  QLabel* LabelOf(window::Control control) const { return qobject_cast<QLabel*>(Widget(control)); }
  QLabel* Result() const { return LabelOf(window::Control::Label10); }
  QPushButton* Button() const {
    return qobject_cast<QPushButton*>(Widget(window::Control::Command1));
  }
  QColor ResultColor() const { return Result()->palette().color(QPalette::WindowText); }

  // Gives an entry the focus with the mouse, selects what it holds and types
  // text in its place.
  void TypeInto(window::Control control, const QString& text) {
    QWidget* target = Widget(control);
    if (auto* combo = qobject_cast<QComboBox*>(target)) target = combo->lineEdit();
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
  }

  // Types the four entries in reading order: flow, length, diameter, pressure.
  void TypeRequest(const QString& flow, const QString& length, const QString& diameter,
                   const QString& pressure) {
    TypeInto(window::Control::Text1, flow);
    TypeInto(window::Control::Text2, length);
    TypeInto(window::Control::Combo1, diameter);
    TypeInto(window::Control::Combo2, pressure);
  }

  void ClickCalculate() { QTest::mouseClick(Button(), Qt::LeftButton); }

  calc::CalculationState state_;
  std::vector<runtime::UncaughtError> errors_;
  std::unique_ptr<runtime::qt::QtForm> form_;
};

inline const QColor kDarkCyan(0, 128, 128);
inline const QColor kDarkRed(128, 0, 0);

}  // namespace window_test
