// Real keystrokes and clicks on the live window.

#include <QAbstractItemView>
#include <QAccessible>
#include <QMessageBox>
#include <QTimer>

#include "focus_order_definition.h"
#include "qt_window_fixture.h"
#include "request_cases.h"

namespace window_test {
namespace {

using window::Control;

using BehaviourTest = QtWindowTest;

// Keys go to whatever widget has the focus, so the test also proves that the window starts on the
// first entry and that Tab leads through the entries to the button.
TEST_F(BehaviourTest, TypicalRequestByKeyboardShowsDarkRedResult) {
  QTest::keyClicks(QApplication::focusWidget(), "10");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "100");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

  // Row 9 of the pipe sizes with the arrow keys, the list closed.
  ASSERT_EQ(QApplication::focusWidget(), Widget(Control::Combo1));
  // Nothing is selected at first, so the first Down lands on the first row and the ninth on row 9,
  // 53.0.
  for (int i = 0; i < 9; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(Combo(Control::Combo1)->currentText(), QString("53.0  (2\", DN 50)"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

  // " 7" from the opened list: F4 opens it, Enter takes the item.
  ASSERT_EQ(QApplication::focusWidget(), Widget(Control::Combo2));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
  QAbstractItemView* list = Combo(Control::Combo2)->view();
  // The popup is a window of its own; keys are sent to its view only once it is on the screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  // The opened list starts on its first item.
  for (int i = 0; i < 8; ++i) QTest::keyClick(list, Qt::Key_Down);
  // Eight steps down from the first item, 3 + 8 * 0.5, stand on 7.
  QTest::keyClick(list, Qt::Key_Enter);
  EXPECT_EQ(Combo(Control::Combo2)->currentText(), QString(" 7"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

  ASSERT_EQ(QApplication::focusWidget(), Widget(Control::Command1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Result()->text(), QString("0.199"));
  EXPECT_EQ(ResultColor(), kDarkRed);
  // The calculation takes the number at the start of the picked text: "53.0  (2\", DN 50)" becomes
  // 53 and " 7" becomes 7.
  EXPECT_EQ(state_.InnerDiameter, 53.0f);
  EXPECT_EQ(state_.InletPressure, 7.0f);
  EXPECT_TRUE(errors_.empty());

  // Enter on the focused button presses it too, as on Windows.
  Edit(Control::Text1)->setText("5");
  Edit(Control::Text2)->setText("50");
  QTest::keyClick(Button(), Qt::Key_Return);
  // The loss falls from 0.199 to 0.028, below the limit of 0.1, so the colour must change back as
  // well as the number.
  EXPECT_EQ(Result()->text(), QString("0.028"));
  EXPECT_EQ(ResultColor(), kDarkCyan);
}

// Adds the parameter through WithParamInterface because QtWindowTest is already a test fixture;
// TestWithParam would bring in testing::Test a second time.
class RequestTest : public QtWindowTest, public testing::WithParamInterface<RequestCase> {};

// Runs the request table the handler tests use through real widgets, so text and colour must come
// out the same on both ways.
TEST_P(RequestTest, ShowsTheGradedLoss) {
  const RequestCase& c = GetParam();
  TypeRequest(c.flow, c.length, c.diameter, c.pressure);
  ClickCalculate();
  EXPECT_EQ(Result()->text(), QString(c.shown));
  EXPECT_EQ(ResultColor(), QColor(c.color.red, c.color.green, c.color.blue));
  EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(Requests, RequestTest, testing::ValuesIn(kRequestCases));

// A bare number typed into the list's field works like the row that starts with it: picking the
// 68.8 row gives the same 0.054.
TEST_F(BehaviourTest, TypedDiameterShowsDarkCyanResult) {
  TypeRequest("10", "100", "68.8", "7");
  ClickCalculate();
  EXPECT_EQ(Result()->text(), QString("0.054"));
  EXPECT_EQ(ResultColor(), kDarkCyan);
}

// Empty entries are read as zero, and a zero diameter yields a zero loss, not an error. The
// display keeps one decimal, hence "0.0" and not "0".
TEST_F(BehaviourTest, EmptyEntriesShowZeroInDarkCyan) {
  ClickCalculate();
  EXPECT_EQ(Result()->text(), QString("0.0"));
  EXPECT_EQ(ResultColor(), kDarkCyan);
  EXPECT_TRUE(errors_.empty());
}

// An editable QComboBox completes typed text from its items unless told otherwise. With that on,
// "5" could turn into the 53.0 row and be calculated as 53 instead of 5.
TEST_F(BehaviourTest, TypedComboTextIsReadAsTyped) {
  // "5" is the start of no item but "53.0  (2…" follows it closely; "1" is
  // the start of several.
  TypeInto(Control::Combo1, "5");
  TypeInto(Control::Combo2, "1");
  EXPECT_EQ(Combo(Control::Combo1)->currentText(), QString("5"));
  EXPECT_EQ(Combo(Control::Combo2)->currentText(), QString("1"));
  TypeInto(Control::Text1, "10");
  TypeInto(Control::Text2, "100");
  ClickCalculate();
  EXPECT_EQ(state_.InnerDiameter, 5.0f);
  EXPECT_EQ(state_.InletPressure, 1.0f);
  // The press must not replace the typed text with a matching item either.
  EXPECT_EQ(Combo(Control::Combo1)->currentText(), QString("5"));
}

// By default an editable QComboBox adds its text as a new item on Return, which would make 15
// sizes of the 14. Both the main Return key and the keypad's Enter are tried in every entry.
TEST_F(BehaviourTest, EnterInAnEntryPressesNothingAndAddsNoItem) {
  const struct {
    Control entry;
    const char* text;
  } typed[] = {{Control::Text1, "10"},
               {Control::Text2, "100"},
               {Control::Combo1, "53"},
               {Control::Combo2, "7"}};
  for (const auto& t : typed) {
    TypeInto(t.entry, t.text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
  }
  EXPECT_TRUE(Result()->text().isEmpty());
  // The state still holds its initial zeros although 10 stands in the flow entry, so the handler
  // never ran.
  EXPECT_EQ(state_.PressureLoss, 0.0f);
  EXPECT_EQ(state_.FreeAirFlow, 0.0f);
  EXPECT_EQ(Combo(Control::Combo1)->count(), 14);
  EXPECT_EQ(Combo(Control::Combo2)->count(), 27);
  EXPECT_EQ(Combo(Control::Combo1)->currentText(), QString("53"));
  EXPECT_EQ(Combo(Control::Combo2)->currentText(), QString("7"));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(BehaviourTest, FailureLeavesTheResultAndReportsOnce) {
  TypeRequest("10", "100", "53", "7");
  ClickCalculate();
  ASSERT_EQ(Result()->text(), QString("0.199"));

  Edit(Control::Text1)->setText("-5");
  ClickCalculate();
  EXPECT_EQ(Result()->text(), QString("0.199"));
  EXPECT_EQ(ResultColor(), kDarkRed);
  // The count is asserted before the element is used, and it shows that one failure is reported
  // once.
  ASSERT_EQ(errors_.size(), 1u);
  // The code tells the kinds of failure apart, a refused entry here and an overflow further down;
  // the word looked for in the message shows that the user is told the reason.
  EXPECT_EQ(errors_[0].code, conversions::ErrorCode::InvalidArgument);
  EXPECT_NE(errors_[0].message.find("negatif"), std::string::npos) << errors_[0].message;

  // A loss too large for the display fails the same way, and the window
  // goes on working afterwards.
  Edit(Control::Text1)->setText("10");
  // A diameter this small is still above zero, so it does not take the zero-loss path: the loss
  // grows beyond what can be shown.
  Combo(Control::Combo1)->setEditText("1e-30");
  ClickCalculate();
  EXPECT_EQ(Result()->text(), QString("0.199"));
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_EQ(errors_[1].code, conversions::ErrorCode::Overflow);
  EXPECT_NE(errors_[1].message.find("büyük"), std::string::npos) << errors_[1].message;

  Combo(Control::Combo1)->setEditText("68.8");
  ClickCalculate();
  EXPECT_EQ(Result()->text(), QString("0.054"));
  EXPECT_EQ(ResultColor(), kDarkCyan);
  // Still two: the good press after the failures reports nothing.
  EXPECT_EQ(errors_.size(), 2u);
}

// The state lives on between presses, so a result that fed into the next calculation would drift
// away from 2.989. The last press uses the keyboard to show that both ways give the same.
TEST_F(BehaviourTest, PressingAgainGivesTheSameTextAndColour) {
  TypeRequest("3", "30", "16", "6");
  ClickCalculate();
  EXPECT_EQ(Result()->text(), QString("2.989"));
  EXPECT_EQ(ResultColor(), kDarkRed);
  ClickCalculate();
  QTest::keyClick(Button(), Qt::Key_Space);
  EXPECT_EQ(Result()->text(), QString("2.989"));
  EXPECT_EQ(ResultColor(), kDarkRed);
}

TEST_F(BehaviourTest, PickingAnItemWithTheMouseFillsTheEditField) {
  QComboBox* sizes = Combo(Control::Combo1);
  sizes->showPopup();
  QAbstractItemView* list = sizes->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  // Model rows count from 0, so index 9 is the tenth size, 68.8.
  const QModelIndex row10 = list->model()->index(9, 0);
  // The row may lie below the visible part of the list. It is scrolled into view before its
  // rectangle is taken, so that the click lands on it; the rectangle is in viewport coordinates,
  // which is why the viewport gets the click.
  list->scrollTo(row10);
  const QRect cell = list->visualRect(row10);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(sizes->currentText(), QString("68.8  (2 1/2\", DN 65)"));
  TypeInto(Control::Text1, "10");
  TypeInto(Control::Text2, "100");
  TypeInto(Control::Combo2, "7");
  ClickCalculate();
  EXPECT_EQ(Result()->text(), QString("0.054"));
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

// Without a reporter of its own the window shows the error in a message box
// and goes on.
TEST(UncaughtErrorBox, ShowsTheTurkishMessageWithATamamButtonAndTheWindowGoesOn) {
  // Declared before the form, and so destroyed after it, because the form's handlers write to this
  // state.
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
  // Queued before the click because the message box runs its own event loop and the click does not
  // return until the box is closed. The timer fires inside that loop, records what the box shows
  // and closes it.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    ++boxes;
    shown_text = box->text();
    shown_title = box->windowTitle();
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    // With any other number of buttons the box is closed at once, so the test goes on and the
    // comparison of the button texts reports the difference.
    if (box->buttons().size() != 1) return box->reject();
    heard_button =
        QAccessible::queryAccessibleInterface(box->buttons()[0])->text(QAccessible::Name);
    QTest::mouseClick(box->buttons()[0], Qt::LeftButton);
  });
  auto* button = qobject_cast<QPushButton*>(form.widget(window::Id(window::Control::Command1)));
  // Returns only after the timer's function has dismissed the box; the values it recorded are
  // complete from here on.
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
  // No calculation had succeeded before, so the label has nothing to keep and stays empty.
  EXPECT_TRUE(result->text().isEmpty());
  // The diameter 53 and the pressure 7 are still in their fields, so flow and length complete the
  // usual request for 0.199.
  qobject_cast<QLineEdit*>(form.widget(window::Id(window::Control::Text1)))->setText("10");
  qobject_cast<QLineEdit*>(form.widget(window::Id(window::Control::Text2)))->setText("100");
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(result->text(), QString("0.199"));
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

// Tab follows the one focus order, not the order the controls are made in.
class FocusOrderTest : public testing::TestWithParam<FocusOrderCase> {};

// The form gets a definition but no handlers, since only the focus is tested. It has to be the
// active window first, as QApplication has no focus widget otherwise.
TEST_P(FocusOrderTest, TabGoesThroughTheControlsByTabIndexWhereverTheyStand) {
  runtime::qt::QtForm form(GetParam().definition, {});
  form.Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
  std::vector<std::string> visited;
  for (std::size_t i = 0; i < GetParam().visited.size(); ++i) {
    // The name is taken before Tab is pressed, so the first one recorded is where the focus
    // starts, and the last Tab only leaves the final control.
    visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(visited, GetParam().visited);
}

// Names each test after its case; GoogleTest needs these names unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, FocusOrderTest, testing::ValuesIn(FocusOrderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace window_test
