// What the Qt window adds to the shared behaviour cases: an item picked
// from the opened list with the mouse, and the message box an uncaught
// error opens without a reporter of the program's own.

#include <QAbstractItemView>
#include <QAccessible>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "qt_window_test.h"
#include "tests/window/focus_order_definition.h"
#include "window/form1.h"

namespace conformance {
namespace {

TEST_F(QtTest, PickingAnItemWithTheMouseFillsTheEditField) {
  QComboBox* sizes = driver.Combo(Control::Combo1);
  sizes->showPopup();
  QAbstractItemView* list = sizes->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QModelIndex row10 = list->model()->index(9, 0);
  list->scrollTo(row10);
  const QRect cell = list->visualRect(row10);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(sizes->currentText(), QString("68.8  (2 1/2\", DN 65)"));
  driver.TypeInto(Control::Text1, "10");
  driver.TypeInto(Control::Text2, "100");
  driver.TypeInto(Control::Combo2, "7");
  driver.PressCalculate();
  EXPECT_EQ(driver.ResultText(), "0.054");
}

// Without a reporter of its own the window shows the error in a message box
// and goes on.
TEST(UncaughtErrorBox, ShowsTheTurkishMessageWithATamamButtonAndTheWindowGoesOn) {
  calc::CalculationState state;
  runtime::qt::QtForm form(window::Form1Definition(), window::Form1Events(state));
  form.Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window()));
  qobject_cast<QLineEdit*>(form.widget(window::Id(window::Control::Text1)))->setText("-5");
  qobject_cast<QComboBox*>(form.widget(window::Id(window::Control::Combo1)))->setEditText("53");
  qobject_cast<QComboBox*>(form.widget(window::Id(window::Control::Combo2)))->setEditText("7");

  QString shown_text;
  QString shown_title;
  QStringList buttons;
  QString heard_button;
  int boxes = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    ++boxes;
    shown_text = box->text();
    shown_title = box->windowTitle();
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    if (box->buttons().size() != 1) return box->reject();
    heard_button =
        QAccessible::queryAccessibleInterface(box->buttons()[0])->text(QAccessible::Name);
    QTest::mouseClick(box->buttons()[0], Qt::LeftButton);
  });
  auto* button = qobject_cast<QPushButton*>(form.widget(window::Id(window::Control::Command1)));
  QTest::mouseClick(button, Qt::LeftButton);

  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(shown_title, QString("Dremolan"));
  // Its one button in the window's language, as a screen reader reads it.
  EXPECT_EQ(buttons, QStringList{"Tamam"});
  EXPECT_EQ(heard_button, QString("Tamam"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(shown_text.contains(QString("Serbest hava debisi negatif olamaz")))
      << shown_text.toStdString();
  auto* result = qobject_cast<QLabel*>(form.widget(window::Id(window::Control::Label10)));
  EXPECT_TRUE(result->text().isEmpty());
  qobject_cast<QLineEdit*>(form.widget(window::Id(window::Control::Text1)))->setText("10");
  qobject_cast<QLineEdit*>(form.widget(window::Id(window::Control::Text2)))->setText("100");
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(result->text(), QString("0.199"));
}

// Tab follows the one focus order, not the order the controls are made in.
class FocusOrderTest : public testing::TestWithParam<window_test::FocusOrderCase> {};

TEST_P(FocusOrderTest, TabGoesThroughTheControlsByTabIndexWhereverTheyStand) {
  runtime::qt::QtForm form(GetParam().definition, {});
  form.Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
  std::vector<std::string> visited;
  for (std::size_t i = 0; i < GetParam().visited.size(); ++i) {
    visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(visited, GetParam().visited);
}

INSTANTIATE_TEST_SUITE_P(Forms, FocusOrderTest, testing::ValuesIn(window_test::FocusOrderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace conformance
