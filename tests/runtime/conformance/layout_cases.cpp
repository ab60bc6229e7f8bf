// The live window against its definition, on every backend: its size and
// title, where each control stands and in what font, how it starts, the
// tab order, what takes no focus, the lists and the delta lines.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "window_driver.h"

namespace conformance {
namespace {

using runtime::ControlKind;

const runtime::FormDefinition& Definition() { return window::Form1Definition(); }

using Layout = WindowCase;

TEST_F(Layout, ClientAreaIsSixThousandFourHundredFiveByTwoThousandFiveHundredFiveTwips) {
  // ctest says at which DPI the window is drawn, where it sets one.
  if (const char* expected = std::getenv("EXPECTED_DPI")) {
    EXPECT_EQ(w().Dpi(), std::atoi(expected));
  }
  const std::map<int, Rect> client = {{96, {0, 0, 427, 167}}, {144, {0, 0, 641, 251}}};
  ASSERT_EQ(client.count(w().LayoutDpi()), 1u) << w().LayoutDpi();
  EXPECT_EQ(w().ClientSize(), client.at(w().LayoutDpi()));
  EXPECT_EQ(w().Title(), "Dremolan");
}

TEST_F(Layout, ControlsStandWhereTheDefinitionPutsThem) {
  ExpectControlsWhereTheDefinitionPutsThem(w());
  for (std::size_t i = 0; i < Definition().controls.size(); ++i) {
    const auto& c = Definition().controls[i];
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(w().Caption(Control(i)), std::string(c.caption));
    EXPECT_TRUE(w().IsVisible(Control(i)));
  }
  // A few by hand: the frame, the result inside it, and the button.
  struct Row {
    int dpi;
    Control control;
    Rect rect;
  };
  const Row rows[] = {
      {96, Control::Frame1, {272, 16, 137, 47}},   {96, Control::Label10, {320, 32, 49, 20}},
      {96, Control::Command1, {304, 80, 105, 25}}, {144, Control::Frame1, {408, 24, 206, 70}},
      {144, Control::Label10, {480, 48, 74, 30}},  {144, Control::Command1, {456, 120, 158, 38}},
  };
  int checked = 0;
  for (const Row& row : rows) {
    if (row.dpi != w().LayoutDpi()) continue;
    ++checked;
    EXPECT_EQ(w().RectOf(row.control), row.rect) << row.dpi;
  }
  EXPECT_EQ(checked, 3) << "no rectangles by hand at " << w().LayoutDpi() << " dpi";
}

TEST_F(Layout, StartsEmptyWithTheFocusInTheFlowEntry) {
  EXPECT_EQ(w().Focus(), Control::Text1);
  for (Control c : {Control::Text1, Control::Text2, Control::Combo1, Control::Combo2}) {
    EXPECT_EQ(w().EntryText(c), "") << static_cast<int>(c);
  }
  EXPECT_EQ(w().Selected(Control::Combo1), -1);
  EXPECT_EQ(w().Selected(Control::Combo2), -1);
  EXPECT_EQ(w().ResultText(), "");
  EXPECT_TRUE(w().HasBorder(Control::Label10));
  EXPECT_FALSE(w().IsDefaultButton(Control::Command1));
}

TEST_F(Layout, TabGoesThroughTheEntriesAndTheButtonAndBack) {
  for (Control next : {Control::Text2, Control::Combo1, Control::Combo2, Control::Command1,
                       Control::Text1, Control::Text2}) {
    w().Press(Key::Tab);
    EXPECT_EQ(w().Focus(), next) << static_cast<int>(next);
  }
  w().Press(Key::BackTab);
  EXPECT_EQ(w().Focus(), Control::Text1);
}

TEST_F(Layout, ClicksOnTheLabelsAndTheFrameLeaveTheFocusWhereItIs) {
  for (Control c : {Control::Label1, Control::Label10, Control::Frame1}) {
    w().Click(c);
    EXPECT_EQ(w().Focus(), Control::Text1) << static_cast<int>(c);
  }
}

TEST_F(Layout, ListsHoldTheCatalogueAndThePressuresUnsorted) {
  const std::vector<std::string> sizes = w().Items(Control::Combo1);
  ASSERT_EQ(sizes.size(), 14u);
  EXPECT_EQ(sizes[0], "6.2  (1/8\", DN 6)");
  EXPECT_EQ(sizes[8], "53.0  (2\", DN 50)");
  EXPECT_EQ(sizes[11], "105.3  (4\", DN 100)");
  EXPECT_EQ(sizes[13], "155.4  (6\", DN 150)");
  const std::vector<std::string> pressures = w().Items(Control::Combo2);
  ASSERT_EQ(pressures.size(), 27u);
  EXPECT_EQ(pressures[0], " 3");
  EXPECT_EQ(pressures[9], " 7.5");
  EXPECT_EQ(pressures[26], " 16");
}

TEST_F(Layout, CreditLineHasTheFormulaAsToolTip) {
  const std::string tip = w().ToolTip(Control::Label12);
  EXPECT_NE(tip.find("efektif"), std::string::npos) << tip;
}

int Lightness(conversions::Rgb c) {
  return (std::max({c.red, c.green, c.blue}) + std::min({c.red, c.green, c.blue})) / 2;
}

TEST_F(Layout, FrameShowsTheDeltaLines) {
  const Image frame = w().Grab(Control::Frame1);
  const double scale = static_cast<double>(frame.width) / w().RectOf(Control::Frame1).width;
  // Down through the middle of the delta's base line (245, 375 twips): a
  // dark pixel on it, light ones above it inside the delta.
  const int x = static_cast<int>(245 * w().LayoutDpi() / 1440.0 * scale);
  const int line_y = static_cast<int>(375 * w().LayoutDpi() / 1440.0 * scale);
  ASSERT_LT(line_y + 2, frame.height);
  int darkest = 255;
  for (int y = line_y - 2; y <= line_y + 2; ++y)
    darkest = std::min(darkest, Lightness(frame.At(x, y)));
  EXPECT_LT(darkest, 80);
  EXPECT_GT(Lightness(frame.At(x, line_y - static_cast<int>(4 * scale))), 160);
}

}  // namespace

void ExpectControlsWhereTheDefinitionPutsThem(WindowDriver& driver) {
  const int dpi = driver.LayoutDpi();
  auto pixels = [dpi](int twips) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); };
  const auto& definition = Definition();
  EXPECT_EQ(driver.ClientSize(),
            (Rect{0, 0, pixels(definition.client_width), pixels(definition.client_height)}))
      << dpi << " dpi";
  for (std::size_t i = 0; i < definition.controls.size(); ++i) {
    const auto& c = definition.controls[i];
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(dpi) + " dpi");
    int left = c.rect.left;
    int top = c.rect.top;
    if (c.container) {
      left += definition.controls[c.container->index].rect.left;
      top += definition.controls[c.container->index].rect.top;
    }
    const Rect rect = driver.RectOf(Control(i));
    EXPECT_EQ(rect.left, pixels(left));
    EXPECT_EQ(rect.top, pixels(top));
    EXPECT_EQ(rect.width, pixels(c.rect.width));
    // A drop-down list's height is the system's on some backends.
    if (c.kind != ControlKind::ComboBox) {
      EXPECT_EQ(rect.height, pixels(c.rect.height));
    }
    const runtime::FontDefinition& font = c.font ? *c.font : definition.font;
    EXPECT_EQ(driver.FontHeight(Control(i)), std::lround(font.points * dpi / 72));
    EXPECT_EQ(driver.IsBold(Control(i)), font.bold);
  }
}

double Contrast(conversions::Rgb a, conversions::Rgb b) {
  auto luminance = [](conversions::Rgb color) {
    auto channel = [](int value) {
      const double c = value / 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.red) + 0.7152 * channel(color.green) +
           0.0722 * channel(color.blue);
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace conformance
