// The live window against its definition: size, geometry, captions, fonts,
// focus, tab order, the lists and what assistive technology is told.

#include <QAccessible>
#include <QByteArray>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QMessageBox>
#include <algorithm>
#include <cmath>

#include "qt_window_fixture.h"

namespace window_test {
namespace {

using runtime::ControlKind;
using window::Control;

// Twips to pixels at 96 dpi: 1440 twips to the inch make 15 to the pixel. The result is rounded to
// the nearest pixel, so 245 twips, 16.33 pixels, become 16.
int Pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// Qt has no common getter for a widget's text, so each kind is tried in turn. None of these
// classes derives from another, so the order does not matter; a widget of another kind gives an
// empty string.
QString Caption(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title();
  if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
  return {};
}

using LayoutTest = QtWindowTest;

// The numbers follow from the twips: 6405 / 15 = 427 and 2505 / 15 = 167.
TEST_F(LayoutTest, ClientAreaIsSixThousandFourHundredFiveByTwoThousandFiveHundredFiveTwips) {
  EXPECT_EQ(form_->window()->size(), QSize(427, 167));
  EXPECT_EQ(form_->window()->windowTitle(), QString("Dremolan"));
  // The icon is the program's own picture, pixel for pixel, with its alpha.
  const QImage expected = QImage::fromData(
      QByteArray::fromRawData(window::Form1Definition().icon_png.data(),
                              static_cast<int>(window::Form1Definition().icon_png.size())));
  // Without this a picture that failed to decode could compare equal to an equally empty icon.
  ASSERT_FALSE(expected.isNull());
  // Asked for at the picture's own size, so that no scaling changes its pixels.
  const QImage icon = form_->window()->windowIcon().pixmap(expected.size()).toImage();
  EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
            expected.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(LayoutTest, ControlsStandWhereTheDefinitionPutsThem) {
  const auto& controls = window::Form1Definition().controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const auto& c = controls[i];
    // A control's id is its position in the definition's list, so the index finds the widget
    // directly.
    QWidget* widget = form_->widget({i});
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(widget->geometry(), QRect(Pixels(c.rect.left), Pixels(c.rect.top),
                                        Pixels(c.rect.width), Pixels(c.rect.height)));
    // Positions count from the parent's corner, so a wrong parent would move a control even with
    // the right numbers. A control without a container sits on the window itself.
    QWidget* container = c.container ? form_->widget(*c.container) : form_->window();
    EXPECT_EQ(widget->parentWidget(), container);
    EXPECT_EQ(Caption(widget), QString::fromUtf8(c.caption.data(), c.caption.size()));
    EXPECT_TRUE(widget->isVisible());
  }
  // A few by hand: the frame, the result inside it, and the button.
  EXPECT_EQ(Widget(Control::Frame1)->geometry(), QRect(272, 16, 137, 47));
  // Relative to the frame: with the frame at (272, 16) the result stands at (320, 32) in the
  // window.
  EXPECT_EQ(Widget(Control::Label10)->geometry(), QRect(48, 16, 49, 20));
  EXPECT_EQ(Widget(Control::Command1)->geometry(), QRect(304, 80, 105, 25));
}

TEST_F(LayoutTest, CaptionsUseTheFormFontsAndFitTheirControls) {
  const QFont form_font = form_->window()->font();
  // QFontInfo tells the font really found, QFont just the one asked for. The check thus fails
  // where FreeSans is missing and another font steps in.
  EXPECT_EQ(QFontInfo(form_font).family(), QString("FreeSans"));
  EXPECT_DOUBLE_EQ(form_font.pointSizeF(), 8.25);
  const QFont equals = Widget(Control::Label9)->font();
  EXPECT_DOUBLE_EQ(equals.pointSizeF(), 9.75);
  EXPECT_FALSE(equals.bold());
  const QFont result = Widget(Control::Label10)->font();
  EXPECT_DOUBLE_EQ(result.pointSizeF(), 8.25);
  EXPECT_TRUE(result.bold());
  EXPECT_EQ(QFontInfo(result).family(), QString("FreeSans"));
  EXPECT_TRUE(QFontInfo(result).bold());

  // The search goes down through all levels, so labels inside the frame are measured too. The
  // contents rectangle leaves out a label's border, which the text may not touch.
  for (QLabel* label : form_->window()->findChildren<QLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width());
    EXPECT_LE(metrics.height(), label->contentsRect().height());
  }
  const QFontMetrics button(Button()->font());
  // The margins leave room for what the style draws around the text: a caption must stay under 105
  // - 8 = 97 pixels here and under 137 - 16 = 121 in the frame's title below.
  EXPECT_LT(button.horizontalAdvance(Button()->text()), Button()->width() - 8);
  auto* frame = qobject_cast<QGroupBox*>(Widget(Control::Frame1));
  EXPECT_LT(QFontMetrics(frame->font()).horizontalAdvance(frame->title()), frame->width() - 16);
  // The widest result the usual entries give, in the result font.
  EXPECT_LE(QFontMetrics(result).horizontalAdvance("12.345"), Result()->contentsRect().width());
}

// The form's font is the application's only while its controls are made;
// what opens later, a message box or a tool tip, has the user's font.
TEST_F(LayoutTest, MessagesAndToolTipsKeepTheUsersFont) {
  const QFont user_font = QApplication::font();
  // If both fonts were the same, the checks below would pass whatever the form did to the
  // application's font.
  ASSERT_NE(user_font, form_->window()->font());
  calc::CalculationState state;
  // A second form is made so that the font is compared before and after a construction the test
  // itself sees; the fixture's form already exists by now.
  runtime::qt::QtForm another(window::Form1Definition(), window::Form1Events(state));
  EXPECT_EQ(QApplication::font(), user_font);
  EXPECT_EQ(QMessageBox().font(), user_font);
  // Qt can keep a separate font for a widget class; QTipLabel is the class it shows tool tips
  // with.
  EXPECT_EQ(QApplication::font("QTipLabel"), user_font);
  // Putting the application's font back must not reach the controls already made.
  EXPECT_EQ(another.widget(window::Id(window::Control::Text1))->font(), form_->window()->font());
}

TEST_F(LayoutTest, FrameShowsTheDeltaLines) {
  const QImage frame = Widget(Control::Frame1)->grab().toImage();
  // The grab is in device pixels, the positions are in logical ones, so each must be multiplied by
  // the ratio: 375 twips are row 25 at 1x and row 50 at 2x.
  const double scale = frame.devicePixelRatio();
  // Down through the middle of the delta's base line (245, 375 twips): a
  // dark pixel on it, light ones above it inside the delta.
  const int x = static_cast<int>(245 / 15.0 * scale);
  const int line_y = static_cast<int>(375 / 15.0 * scale);
  // Rounding or smoothing may shift the line a little, so the darkest of five rows counts.
  // Lightness runs from 0 for black to 255 for white.
  int darkest = 255;
  for (int y = line_y - 2; y <= line_y + 2; ++y)
    darkest = std::min(darkest, frame.pixelColor(x, y).lightness());
  EXPECT_LT(darkest, 80);
  EXPECT_GT(frame.pixelColor(x, line_y - static_cast<int>(4 * scale)).lightness(), 160);
}

TEST_F(LayoutTest, StartsEmptyWithTheFocusInTheFlowEntry) {
  EXPECT_EQ(QApplication::focusWidget(), Widget(Control::Text1));
  EXPECT_TRUE(Edit(Control::Text1)->text().isEmpty());
  EXPECT_TRUE(Edit(Control::Text2)->text().isEmpty());
  for (Control c : {Control::Combo1, Control::Combo2}) {
    // A QComboBox selects its first item when an empty list is filled, so -1 has to be set on
    // purpose. Tests that step through a list with the Down key count from it.
    EXPECT_EQ(Combo(c)->currentIndex(), -1);
    EXPECT_TRUE(Combo(c)->currentText().isEmpty());
    EXPECT_TRUE(Combo(c)->isEditable());
  }
  EXPECT_TRUE(Result()->text().isEmpty());
  EXPECT_EQ(Result()->frameShape(), QFrame::Box);
  // Masked, because the alignment also holds vertical flags that do not matter here.
  EXPECT_EQ(Result()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_F(LayoutTest, TabGoesThroughTheEntriesAndTheButtonAndBack) {
  // The focus starts in Text1, so the list begins with the entry after it. The fifth Tab wraps
  // from the button to Text1 and the sixth moves on to Text2, from where Backtab must lead back to
  // Text1.
  const std::vector<Control> expected = {Control::Text2,    Control::Combo1, Control::Combo2,
                                         Control::Command1, Control::Text1,  Control::Text2};
  for (Control next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Widget(next))
        << "focus on " << QApplication::focusWidget()->objectName().toStdString();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Widget(Control::Text1));
}

TEST_F(LayoutTest, LabelsAndTheFrameTakeNoFocus) {
  for (QWidget* widget : form_->window()->findChildren<QWidget*>()) {
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget)) {
      EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << widget->objectName().toStdString();
    }
  }
  // The policy alone does not show what a click does, so both kinds are clicked too; the focus
  // must still be where it was at the start.
  QTest::mouseClick(Widget(Control::Label1), Qt::LeftButton);
  QTest::mouseClick(Widget(Control::Frame1), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), Widget(Control::Text1));
}

// The order is by size, which sorting as text would break: "105.3" would come before "6.2" and "
// 10" before " 3". The pressures rise by 0.5 from 3, so index 9 is 7.5 and index 26 is 16.
TEST_F(LayoutTest, ListsHoldTheCatalogueAndThePressuresUnsorted) {
  QComboBox* sizes = Combo(Control::Combo1);
  ASSERT_EQ(sizes->count(), 14);
  EXPECT_EQ(sizes->itemText(0), QString("6.2  (1/8\", DN 6)"));
  EXPECT_EQ(sizes->itemText(8), QString("53.0  (2\", DN 50)"));
  EXPECT_EQ(sizes->itemText(11), QString("105.3  (4\", DN 100)"));
  EXPECT_EQ(sizes->itemText(13), QString("155.4  (6\", DN 150)"));
  QComboBox* pressures = Combo(Control::Combo2);
  ASSERT_EQ(pressures->count(), 27);
  EXPECT_EQ(pressures->itemText(0), QString(" 3"));
  EXPECT_EQ(pressures->itemText(9), QString(" 7.5"));
  EXPECT_EQ(pressures->itemText(26), QString(" 16"));
}

// A widget without an accessible interface gives an empty name, so the caller's comparison fails
// instead of the test crashing.
QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

// The entries are asked while still empty, so the names cannot come from what they contain. The
// result is different: its name is the number it shows, hence the calculation before the last
// check.
TEST_F(LayoutTest, AssistiveTechnologyHearsEachEntryByItsCaption) {
  EXPECT_EQ(AccessibleName(Widget(Control::Text1)), QString("Serbest Hava Debisi :"));
  EXPECT_EQ(AccessibleName(Widget(Control::Text2)), QString("Boru Uzunluğu :"));
  EXPECT_EQ(AccessibleName(Widget(Control::Combo1)), QString("Boru İç Çapı :"));
  EXPECT_EQ(AccessibleName(Widget(Control::Combo2)), QString("Giriş Basıncı :"));
  EXPECT_EQ(AccessibleName(Widget(Control::Command1)), QString("Hesapla"));
  Edit(Control::Text1)->setText("10");
  Edit(Control::Text2)->setText("100");
  Combo(Control::Combo1)->setEditText("53");
  Combo(Control::Combo2)->setEditText("7");
  ClickCalculate();
  EXPECT_EQ(AccessibleName(Result()), QString("0.199"));
}

}  // namespace
}  // namespace window_test
