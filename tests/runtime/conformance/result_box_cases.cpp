// The result box as a user sees it, on every backend: readable in the
// default and a dark colour scheme, its border in the scheme's colour, the
// grade in words, and a result too wide for the box never drawn as a
// cut-off number.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

#include "window_driver.h"

namespace conformance {
namespace {

std::tuple<int, int, int> Key3(conversions::Rgb c) { return {c.red, c.green, c.blue}; }

// The colour most of the inside of the box has.
conversions::Rgb Background(const Image& image) {
  std::map<std::tuple<int, int, int>, std::pair<int, conversions::Rgb>> counts;
  for (int y = image.border; y < image.height - image.border; ++y) {
    for (int x = image.border; x < image.width - image.border; ++x) {
      auto& count = counts[Key3(image.At(x, y))];
      ++count.first;
      count.second = image.At(x, y);
    }
  }
  return std::max_element(counts.begin(), counts.end(),
                          [](auto& a, auto& b) { return a.second.first < b.second.first; })
      ->second.second;
}

int Count(const Image& image, conversions::Rgb color, bool border) {
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      count += image.OnBorder(x, y) == border && image.At(x, y) == color;
    }
  }
  return count;
}

// The rightmost column, inside the border, where anything but the
// background is drawn; -1 for none.
int RightmostInk(const Image& image) {
  const conversions::Rgb background = Background(image);
  for (int x = image.width - image.border - 1; x >= image.border; --x) {
    for (int y = image.border; y < image.height - image.border; ++y) {
      if (image.At(x, y) != background) return x;
    }
  }
  return -1;
}

struct ThemeCase {
  const char* name;
  bool dark;
  RequestCase request;
};

void PrintTo(const ThemeCase& c, std::ostream* os) { *os << c.name; }

class ResultBoxTheme : public WindowCase, public testing::WithParamInterface<ThemeCase> {
 protected:
  ResultBoxTheme() : WindowCase(DriverOptions{GetParam().dark, false}) {}
};

TEST_P(ResultBoxTheme, ResultColourStandsOutAndTheBorderKeepsItsOwn) {
  const RequestCase& c = GetParam().request;
  w().TypeRequest(c);
  w().PressCalculate();
  ASSERT_EQ(w().ResultColor(), c.color);

  const Image box = w().Grab(Control::Label10);
  EXPECT_GT(Count(box, c.color, false), 0) << "no text drawn in the result colour";
  const conversions::Rgb background = Background(box);
  EXPECT_GE(Contrast(c.color, background), 4.5) << testing::PrintToString(background);
  EXPECT_EQ(Count(box, c.color, true), 0) << "the border takes the result colour";
}

INSTANTIATE_TEST_SUITE_P(Themes, ResultBoxTheme,
                         testing::Values(ThemeCase{"DefaultRed", false, kRequestCases[0]},
                                         ThemeCase{"DefaultCyan", false, kRequestCases[1]},
                                         ThemeCase{"DarkRed", true, kRequestCases[0]},
                                         ThemeCase{"DarkCyan", true, kRequestCases[1]}),
                         [](const testing::TestParamInfo<ThemeCase>& info) {
                           return std::string(info.param.name);
                         });

using ResultBox = WindowCase;

TEST_F(ResultBox, SaysNothingExtraBeforeTheFirstCalculation) {
  EXPECT_EQ(w().ToolTip(Control::Label10), "");
}

// At the limit and just above it both show 0.1; only the words tell them
// apart for a user who cannot see the colour.
TEST_F(ResultBox, GradeIsToldInWordsBesideTheNumber) {
  const RequestCase& at_limit = kRequestCases[5];
  const RequestCase& above = kRequestCases[6];
  ASSERT_STREQ(at_limit.shown, above.shown);

  w().TypeRequest(at_limit);
  w().PressCalculate();
  const std::string within_words = w().ToolTip(Control::Label10);
  w().TypeRequest(above);
  w().PressCalculate();
  const std::string above_words = w().ToolTip(Control::Label10);

  EXPECT_NE(within_words, above_words);
  for (const std::string& words : {within_words, above_words}) {
    EXPECT_NE(words.find(" " + w().Shown(at_limit.shown) + " bar"), std::string::npos) << words;
  }
  EXPECT_NE(within_words.find("içinde"), std::string::npos) << within_words;
  EXPECT_NE(above_words.find("üstünde"), std::string::npos) << above_words;
  EXPECT_EQ(w().ResultText(), w().Shown(above.shown));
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

class ResultBoxWidth : public WindowCase, public testing::WithParamInterface<WidthCase> {};

TEST_P(ResultBoxWidth, TooWideIsElidedNeverCut) {
  const std::string text = GetParam().text;
  w().Form().SetCaption(window::kResult, text);
  w().Form().SetDescription(window::kResult, text);
  const std::string shown = w().DrawnText(Control::Label10);

  // What the caption holds and the tool tip stay whole.
  EXPECT_EQ(w().ResultText(), text);
  EXPECT_EQ(w().ToolTip(Control::Label10), text);

  if (GetParam().fit == Fit::Whole) {
    EXPECT_EQ(shown, text);
  }
  if (GetParam().fit == Fit::Elided) {
    EXPECT_NE(shown, text);
  }
  if (shown != text) {
    // Leading digits and the ellipsis: never digits that stop at the edge.
    const std::string ellipsis = "\u2026";
    ASSERT_GT(shown.size(), ellipsis.size()) << shown;
    EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << shown;
    EXPECT_EQ(text.rfind(shown.substr(0, shown.size() - ellipsis.size()), 0), 0u) << shown;
  }
  // Whatever is drawn ends before the border: the column just inside it
  // stays clear, where a cut-off digit would run into it.
  const Image box = w().Grab(Control::Label10);
  const int ink = RightmostInk(box);
  ASSERT_GT(ink, 0) << "nothing drawn";
  EXPECT_LT(ink, box.width - box.border - 1) << shown;
}

INSTANTIATE_TEST_SUITE_P(Widths, ResultBoxWidth, testing::ValuesIn(kWidthCases));

// The result's decimal separator follows the user's locale settings, the
// entries' is the period. ctest runs this under several locales and says
// which separator to expect.
using DecimalSeparator = WindowCase;

TEST_F(DecimalSeparator, ResultUsesTheLocaleSeparatorAndEntriesThePeriod) {
  const char* expected = std::getenv("EXPECTED_DECIMAL_SEPARATOR");
  ASSERT_NE(expected, nullptr) << "set EXPECTED_DECIMAL_SEPARATOR";
  EXPECT_EQ(w().Form().DecimalSeparator(), expected);
  w().TypeRequest("10", "100", "53.0", "7,5");  // the comma ends the number here
  w().PressCalculate();
  EXPECT_EQ(w().ResultText(), std::string("0") + expected + "199");
  EXPECT_EQ(w().Items(Control::Combo2).at(1), " 3.5");
}

}  // namespace
}  // namespace conformance
