// The result box as a user sees and hears it: readable in a light and a dark
// colour scheme, its border in the theme's colour, the grade in words, and a
// result too wide for the box never drawn as a cut-off number.

#include <QAccessible>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <map>

#include "qt_window_fixture.h"
#include "request_cases.h"
#include "runtime/qt/qt_widgets.h"

namespace window_test {
namespace {

using window::Control;

// WCAG's relative luminance and contrast ratio.
double Luminance(QColor color) {
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) +
         0.0722 * channel(color.blue());
}

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark scheme as a platform theme hands it to the application.
QPalette DarkPalette() {
  QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  return dark;
}

// A grab of the box. Its border is one pixel wide at 1x and may take two
// device pixels at a fractional scale: ring says how many.
struct Pixels {
  QImage image;
  int ring = 1;

  bool OnBorder(int x, int y) const {
    return x < ring || y < ring || x >= image.width() - ring || y >= image.height() - ring;
  }
  // The colour most of the inside of the box has.
  QColor Background() const {
    std::map<QRgb, int> counts;
    for (int y = ring; y < image.height() - ring; ++y) {
      for (int x = ring; x < image.width() - ring; ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    }
    return QColor(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                    return a.second < b.second;
                  })->first);
  }
  int Count(QColor color, bool border) const {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (OnBorder(x, y) == border && QColor(image.pixel(x, y)).rgb() == color.rgb()) ++count;
      }
    }
    return count;
  }
  // The rightmost column, inside the border, where anything but the
  // background is drawn; -1 for none.
  int RightmostInk() const {
    const QRgb background = Background().rgb();
    for (int x = image.width() - ring - 1; x >= ring; --x) {
      for (int y = ring; y < image.height() - ring; ++y) {
        if ((image.pixel(x, y) | 0xff000000u) != background) return x;
      }
    }
    return -1;
  }
};

class ResultBoxTest : public QtWindowTest {
 protected:
  Pixels Grab() const {
    QCoreApplication::processEvents();
    return {Result()->grab().toImage().convertToFormat(QImage::Format_RGB32),
            static_cast<int>(std::ceil(Result()->devicePixelRatioF()))};
  }
  runtime::qt::BoxLabel* Box() const { return static_cast<runtime::qt::BoxLabel*>(Result()); }
  QString AccessibleDescription() const {
    return QAccessible::queryAccessibleInterface(Result())->text(QAccessible::Description);
  }
  QString AccessibleName() const {
    return QAccessible::queryAccessibleInterface(Result())->text(QAccessible::Name);
  }
};

struct ThemeCase {
  const char* name;
  bool dark;
  RequestCase request;
};

void PrintTo(const ThemeCase& c, std::ostream* os) { *os << c.name; }

class ResultThemeTest : public ResultBoxTest, public testing::WithParamInterface<ThemeCase> {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    if (GetParam().dark) QApplication::setPalette(DarkPalette());
    ResultBoxTest::SetUp();
  }
  void TearDown() override { QApplication::setPalette(saved_); }
  QPalette saved_;
};

TEST_P(ResultThemeTest, ResultColourStandsOutAndTheBorderKeepsItsOwn) {
  const RequestCase& c = GetParam().request;
  TypeRequest(c.flow, c.length, c.diameter, c.pressure);
  ClickCalculate();
  const QColor result(c.color.red, c.color.green, c.color.blue);
  ASSERT_EQ(ResultColor(), result);

  const Pixels pixels = Grab();
  EXPECT_GT(pixels.Count(result, false), 0) << "no text drawn in the result colour";
  const QColor background = pixels.Background();
  EXPECT_GE(Contrast(result, background), 4.5) << "background " << background.name().toStdString();
  EXPECT_EQ(pixels.Count(result, true), 0) << "the border takes the result colour";
  // The rest of the window keeps the user's scheme.
  EXPECT_EQ(form_->window()->palette().color(QPalette::Window),
            QApplication::palette().color(QPalette::Window));
}

INSTANTIATE_TEST_SUITE_P(Themes, ResultThemeTest,
                         testing::Values(ThemeCase{"DefaultRed", false, kRequestCases[0]},
                                         ThemeCase{"DefaultCyan", false, kRequestCases[1]},
                                         ThemeCase{"DarkRed", true, kRequestCases[0]},
                                         ThemeCase{"DarkCyan", true, kRequestCases[1]}),
                         [](const testing::TestParamInfo<ThemeCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ResultBoxTest, SaysNothingExtraBeforeTheFirstCalculation) {
  EXPECT_EQ(Result()->toolTip(), QString());
  EXPECT_EQ(AccessibleDescription(), QString());
}

// At the limit and just above it both show 0.1; only the words tell them
// apart for a user who cannot see the colour.
TEST_F(ResultBoxTest, GradeIsToldInWordsBesideTheNumber) {
  const RequestCase& at_limit = kRequestCases[5];
  const RequestCase& above = kRequestCases[6];
  ASSERT_STREQ(at_limit.shown, above.shown);

  TypeRequest(at_limit.flow, at_limit.length, at_limit.diameter, at_limit.pressure);
  ClickCalculate();
  const QString within_words = AccessibleDescription();
  TypeRequest(above.flow, above.length, above.diameter, above.pressure);
  ClickCalculate();
  const QString above_words = AccessibleDescription();

  EXPECT_NE(within_words, above_words);
  for (const QString& words : {within_words, above_words}) {
    EXPECT_TRUE(words.contains(QString(" ") + at_limit.shown + " bar")) << words.toStdString();
  }
  EXPECT_TRUE(within_words.contains("içinde")) << within_words.toStdString();
  EXPECT_TRUE(above_words.contains("üstünde")) << above_words.toStdString();
  EXPECT_EQ(Result()->toolTip(), above_words);
  EXPECT_EQ(AccessibleName(), QString(above.shown));
  EXPECT_EQ(Result()->text(), QString(above.shown));
}

// Texts from well inside the box to far beyond it. Near the edge either
// outcome may be right for the font; the rules below hold for every row.
enum class Fit { Whole, Elided, Either };
struct WidthCase {
  const char* text;
  Fit fit;
};
void PrintTo(const WidthCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
constexpr WidthCase kWidthCases[] = {
    {"0.0", Fit::Whole},          {"0.199", Fit::Whole},
    {"-0.199", Fit::Whole},       {"12.5", Fit::Whole},
    {"2.989", Fit::Whole},        {"123.457", Fit::Either},
    {"1234.568", Fit::Either},    {"-1234.568", Fit::Either},
    {"12345.678", Fit::Elided},   {"494549.375", Fit::Elided},
    {"1234567.891", Fit::Elided}, {"340282346638528859811704183484516925440.0", Fit::Elided},
};

class ResultWidthTest : public ResultBoxTest, public testing::WithParamInterface<WidthCase> {};

TEST_P(ResultWidthTest, TooWideIsElidedNeverCut) {
  const QString text = QString(GetParam().text);
  form_->SetCaption(window::Id(Control::Label10), GetParam().text);
  form_->SetDescription(window::Id(Control::Label10), GetParam().text);
  const QString shown = Box()->shownText();

  // What the caption holds, the tool tip and the accessible text stay whole.
  EXPECT_EQ(Result()->text(), text);
  EXPECT_EQ(AccessibleName(), text);
  EXPECT_TRUE(Result()->toolTip().contains(text));

  if (GetParam().fit == Fit::Whole) {
    EXPECT_EQ(shown, text);
  }
  if (GetParam().fit == Fit::Elided) {
    EXPECT_NE(shown, text);
  }
  if (shown != text) {
    // Leading digits and the ellipsis: never digits that stop at the edge.
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(text.startsWith(shown.chopped(1))) << shown.toStdString();
  }
  // Whatever is drawn ends before the border: the column just inside it
  // stays clear, where a cut-off digit would run into it.
  const Pixels pixels = Grab();
  const int ink = pixels.RightmostInk();
  ASSERT_GT(ink, 0) << "nothing drawn";
  EXPECT_LT(ink, pixels.image.width() - pixels.ring - 1) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Widths, ResultWidthTest, testing::ValuesIn(kWidthCases));

// A result that fits is drawn where and as a framed label draws it.
TEST_F(ResultBoxTest, FittingTextIsDrawnAsAFramedLabelDrawsIt) {
  TypeRequest("10", "100", "53", "7");
  ClickCalculate();
  QLabel reference(Result()->text());
  reference.setFont(Result()->font());
  reference.setFixedSize(Result()->size());
  reference.setFrameStyle(QFrame::Box | QFrame::Plain);
  reference.setLineWidth(1);
  reference.setAlignment(Result()->alignment());
  QPalette colours = reference.palette();
  colours.setColor(QPalette::WindowText, ResultColor());
  colours.setColor(QPalette::Window, Qt::white);
  reference.setPalette(colours);
  reference.setAutoFillBackground(true);
  const QImage expected = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage actual = Grab().image;
  ASSERT_EQ(expected.size(), actual.size());
  const Pixels actual_pixels = Grab();
  int differing = 0;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      if (!actual_pixels.OnBorder(x, y) && expected.pixel(x, y) != actual.pixel(x, y)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace window_test
