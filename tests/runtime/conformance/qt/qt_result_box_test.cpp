// What the Qt window adds to the shared result-box cases: the rest of the
// window keeps the user's scheme, the grade's words are the accessible
// description and the number the accessible name, and a result that fits
// is drawn as a framed label draws it.

#include <QAccessible>
#include <QImage>

#include "qt_window_test.h"
#include "tests/window/request_cases.h"

namespace conformance {
namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
  return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

TEST(QtResultBox, TheRestOfTheWindowKeepsTheUsersScheme) {
  for (bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "default");
    QtDriver driver(DriverOptions{dark, false});
    driver.TypeRequest(kRequestCases[0]);
    driver.PressCalculate();
    EXPECT_EQ(driver.form().window()->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Window));
  }
}

using ResultBoxTest = QtTest;

TEST_F(ResultBoxTest, SaysNothingExtraBeforeTheFirstCalculation) {
  EXPECT_EQ(AccessibleText(driver.ResultLabel(), QAccessible::Description), QString());
}

TEST_F(ResultBoxTest, TheWordsAreTheDescriptionAndTheNumberTheName) {
  for (const auto& c : {kRequestCases[5], kRequestCases[6]}) {
    driver.TypeRequest(c);
    driver.PressCalculate();
    EXPECT_EQ(driver.ResultLabel()->toolTip(),
              AccessibleText(driver.ResultLabel(), QAccessible::Description));
    EXPECT_EQ(AccessibleText(driver.ResultLabel(), QAccessible::Name), QString(c.shown));
  }
}

// However wide, the accessible name holds the result whole.
TEST_F(ResultBoxTest, TheAccessibleNameHoldsAWideResultWhole) {
  for (const char* text :
       {"0.0", "0.199", "-0.199", "12.5", "2.989", "123.457", "1234.568", "-1234.568", "12345.678",
        "494549.375", "1234567.891", "340282346638528859811704183484516925440.0"}) {
    driver.form().SetCaption(window::kResult, text);
    driver.form().SetDescription(window::kResult, text);
    EXPECT_EQ(AccessibleText(driver.ResultLabel(), QAccessible::Name), QString(text));
  }
}

// A result that fits is drawn where and as a framed label draws it.
TEST_F(ResultBoxTest, FittingTextIsDrawnAsAFramedLabelDrawsIt) {
  driver.TypeRequest("10", "100", "53", "7");
  driver.PressCalculate();
  QLabel* result = driver.ResultLabel();
  QLabel reference(result->text());
  reference.setFont(result->font());
  reference.setFixedSize(result->size());
  reference.setFrameStyle(QFrame::Box | QFrame::Plain);
  reference.setLineWidth(1);
  reference.setAlignment(result->alignment());
  QPalette colours = reference.palette();
  colours.setColor(QPalette::WindowText, result->palette().color(QPalette::WindowText));
  colours.setColor(QPalette::Window, Qt::white);
  reference.setPalette(colours);
  reference.setAutoFillBackground(true);
  const QImage expected = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const Image actual = driver.Grab(Control::Label10);
  ASSERT_EQ(expected.width(), actual.width);
  ASSERT_EQ(expected.height(), actual.height);
  int differing = 0;
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      const QColor pixel = expected.pixelColor(x, y);
      const conversions::Rgb want{static_cast<std::uint8_t>(pixel.red()),
                                  static_cast<std::uint8_t>(pixel.green()),
                                  static_cast<std::uint8_t>(pixel.blue())};
      if (!actual.OnBorder(x, y) && actual.At(x, y) != want) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace conformance
