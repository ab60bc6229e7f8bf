// What the Qt window adds to the shared layout cases: the icon, each widget
// a child of its container, the fonts the captions are drawn in, the user's
// font kept for what opens later, the entries' editable lists, which
// widgets refuse the focus, and what assistive technology calls each entry.

#include <QAccessible>
#include <QByteArray>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QMessageBox>
#include <QTest>

#include "qt_window_test.h"
#include "window/form1.h"

namespace conformance {
namespace {

using LayoutTest = QtTest;

TEST_F(LayoutTest, TheIconIsTheProgramsOwnPicture) {
  // Pixel for pixel, with its alpha.
  const QImage expected = QImage::fromData(
      QByteArray::fromRawData(window::Form1Definition().icon_png.data(),
                              static_cast<int>(window::Form1Definition().icon_png.size())));
  ASSERT_FALSE(expected.isNull());
  const QImage icon = driver.form().window()->windowIcon().pixmap(expected.size()).toImage();
  EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
            expected.convertToFormat(QImage::Format_ARGB32));
}

// The shared cases leave out the lists' heights, which Windows sets itself.
TEST_F(LayoutTest, EachWidgetIsAChildOfItsContainerAndTheListsKeepTheirHeight) {
  const auto& controls = window::Form1Definition().controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const auto& c = controls[i];
    SCOPED_TRACE(std::string(c.name));
    QWidget* container = c.container ? driver.form().widget(*c.container) : driver.form().window();
    EXPECT_EQ(driver.form().widget({i})->parentWidget(), container);
  }
  EXPECT_EQ(driver.Widget(Control::Combo1)->height(), 21);  // 315 twips
  EXPECT_EQ(driver.Widget(Control::Combo2)->height(), 21);
}

TEST_F(LayoutTest, CaptionsUseTheFormFontsAndFitTheirControls) {
  QWidget* window = driver.form().window();
  const QFont form_font = window->font();
  EXPECT_EQ(QFontInfo(form_font).family(), QString("FreeSans"));
  EXPECT_DOUBLE_EQ(form_font.pointSizeF(), 8.25);
  const QFont equals = driver.Widget(Control::Label9)->font();
  EXPECT_DOUBLE_EQ(equals.pointSizeF(), 9.75);
  EXPECT_FALSE(equals.bold());
  const QFont result = driver.ResultLabel()->font();
  EXPECT_DOUBLE_EQ(result.pointSizeF(), 8.25);
  EXPECT_TRUE(result.bold());
  EXPECT_EQ(QFontInfo(result).family(), QString("FreeSans"));
  EXPECT_TRUE(QFontInfo(result).bold());

  for (QLabel* label : window->findChildren<QLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width());
    EXPECT_LE(metrics.height(), label->contentsRect().height());
  }
  QPushButton* button = driver.Button();
  EXPECT_LT(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width() - 8);
  auto* frame = qobject_cast<QGroupBox*>(driver.Widget(Control::Frame1));
  EXPECT_LT(QFontMetrics(frame->font()).horizontalAdvance(frame->title()), frame->width() - 16);
  // The widest result the usual entries give, in the result font.
  EXPECT_LE(QFontMetrics(result).horizontalAdvance("12.345"),
            driver.ResultLabel()->contentsRect().width());
}

// The form's font is the application's only while its controls are made;
// what opens later, a message box or a tool tip, has the user's font.
TEST_F(LayoutTest, MessagesAndToolTipsKeepTheUsersFont) {
  const QFont user_font = QApplication::font();
  ASSERT_NE(user_font, driver.form().window()->font());
  calc::CalculationState state;
  runtime::qt::QtForm another(window::Form1Definition(), window::Form1Events(state));
  EXPECT_EQ(QApplication::font(), user_font);
  EXPECT_EQ(QMessageBox().font(), user_font);
  EXPECT_EQ(QApplication::font("QTipLabel"), user_font);
  EXPECT_EQ(another.widget(window::Id(Control::Text1))->font(), driver.form().window()->font());
}

TEST_F(LayoutTest, TheListsAreEditableAndTheResultStandsLeft) {
  for (Control c : {Control::Combo1, Control::Combo2}) {
    EXPECT_TRUE(driver.Combo(c)->isEditable());
    EXPECT_TRUE(driver.Combo(c)->currentText().isEmpty());
  }
  EXPECT_EQ(driver.ResultLabel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_F(LayoutTest, LabelsAndTheFrameTakeNoFocus) {
  for (QWidget* widget : driver.form().window()->findChildren<QWidget*>()) {
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget)) {
      EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << widget->objectName().toStdString();
    }
  }
}

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

TEST_F(LayoutTest, AssistiveTechnologyHearsEachEntryByItsCaption) {
  EXPECT_EQ(AccessibleName(driver.Widget(Control::Text1)), QString("Serbest Hava Debisi :"));
  EXPECT_EQ(AccessibleName(driver.Widget(Control::Text2)), QString("Boru Uzunluğu :"));
  EXPECT_EQ(AccessibleName(driver.Widget(Control::Combo1)), QString("Boru İç Çapı :"));
  EXPECT_EQ(AccessibleName(driver.Widget(Control::Combo2)), QString("Giriş Basıncı :"));
  EXPECT_EQ(AccessibleName(driver.Widget(Control::Command1)), QString("Hesapla"));
  driver.Edit(Control::Text1)->setText("10");
  driver.Edit(Control::Text2)->setText("100");
  driver.Combo(Control::Combo1)->setEditText("53");
  driver.Combo(Control::Combo2)->setEditText("7");
  driver.PressCalculate();
  EXPECT_EQ(AccessibleName(driver.ResultLabel()), QString("0.199"));
}

}  // namespace
}  // namespace conformance
