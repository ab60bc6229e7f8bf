// The Win32 result box: its colours under light and dark system colours,
// the grade in words, and a number too wide for the box elided.

#include <iterator>
#include <map>

#include "win32_window_fixture.h"

namespace window_test {
namespace {

// WCAG's contrast ratio of two colours.
double Contrast(COLORREF a, COLORREF b) {
  // Each channel is scaled to 0 to 1 and made linear before weighting. The weights add up to 1, so
  // black gives 0 and white gives 1.
  auto luminance = [](COLORREF color) {
    auto channel = [](int value) {
      const double c = value / 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(color)) + 0.7152 * channel(GetGValue(color)) +
           0.0722 * channel(GetBValue(color));
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. Black and white
  // give 1.05 / 0.05 = 21, equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The result box's pixels, its one-pixel border included.
struct BoxPixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;

  // Pixels are stored row by row, the order in which Grab reads them. The coordinates are not
  // checked against the size.
  COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  bool OnBorder(int x, int y) const {
    return x == 0 || y == 0 || x == width - 1 || y == height - 1;
  }
  // Takes the most frequent colour inside the border, on the ground that text covers less of the
  // box than what lies behind it. The box needs at least one pixel inside its border.
  COLORREF Background() const {
    std::map<COLORREF, int> counts;
    for (int y = 1; y < height - 1; ++y) {
      for (int x = 1; x < width - 1; ++x) ++counts[At(x, y)];
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
  }
  // The flag picks the region: true counts on the border alone, false inside it alone.
  int Count(COLORREF color, bool border) const {
    int count = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) count += OnBorder(x, y) == border && At(x, y) == color;
    }
    return count;
  }
  // Searches columns from the right, so the first pixel that differs from the background ends it.
  // A box with nothing drawn gives -1.
  int RightmostInk() const {
    const COLORREF background = Background();
    for (int x = width - 2; x >= 1; --x) {
      for (int y = 1; y < height - 1; ++y) {
        if (At(x, y) != background) return x;
      }
    }
    return -1;
  }
};

class Win32ResultBoxTest : public Win32WindowTest {
 protected:
  // RDW_FRAME repaints the border too, and GetWindowDC starts at the window's corner, so border
  // and inside both land in the grab.
  BoxPixels Grab() {
    HWND box = Handle(Control::Label10);
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ERASE);
    Pump();
    RECT rect{};
    GetWindowRect(box, &rect);
    BoxPixels grab{rect.right - rect.left, rect.bottom - rect.top, {}};
    HDC dc = GetWindowDC(box);
    for (int y = 0; y < grab.height; ++y) {
      for (int x = 0; x < grab.width; ++x) grab.pixels.push_back(GetPixel(dc, x, y));
    }
    ReleaseDC(box, dc);
    return grab;
  }
};

// The system's colours for the test, as a dark or high-contrast scheme sets
// them, restored afterwards.
class SystemColors {
 public:
  explicit SystemColors(bool dark) {
    // With saved_ left empty, the destructor changes nothing either.
    if (!dark) return;
    for (int element : kElements) saved_.push_back(GetSysColor(element));
    // The colours stand in the order of kElements: button face and text, window and window text,
    // window frame.
    const COLORREF dark_colors[] = {RGB(32, 32, 32), RGB(240, 240, 240), RGB(20, 20, 20),
                                    RGB(240, 240, 240), RGB(200, 200, 200)};
    SetSysColors(static_cast<int>(std::size(kElements)), kElements, dark_colors);
  }
  ~SystemColors() {
    if (!saved_.empty())
      SetSysColors(static_cast<int>(std::size(kElements)), kElements, saved_.data());
  }

 private:
  static constexpr int kElements[] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOW, COLOR_WINDOWTEXT,
                                      COLOR_WINDOWFRAME};
  std::vector<COLORREF> saved_;
};

TEST_F(Win32ResultBoxTest, ResultColourStandsOutUnderLightAndDarkSystemColours) {
  for (bool dark : {false, true}) {
    // Lives for one pass of the loop, so the system colours are back even when an assertion leaves
    // the test early.
    SystemColors colors(dark);
    for (const RequestCase& c : {kRequestCases[0], kRequestCases[1]}) {
      SCOPED_TRACE(std::string(dark ? "dark " : "light ") + c.shown);
      TypeRequest(c);
      ClickCalculate();
      const BoxPixels pixels = Grab();
      const COLORREF result = ToColorRef(c.color);
      EXPECT_GT(pixels.Count(result, false), 0) << "no text drawn in the result colour";
      // 4.5 is WCAG's minimum for normal text. Case 0's RGB(128, 0, 0) reaches about 10.9 on white
      // but about 1.5 on RGB(32, 32, 32).
      EXPECT_GE(Contrast(result, pixels.Background()), 4.5) << std::hex << pixels.Background();
      EXPECT_EQ(pixels.Count(result, true), 0) << "the border takes the result colour";
    }
  }
}

TEST_F(Win32ResultBoxTest, GradeIsToldInWordsAfterTheFirstCalculation) {
  EXPECT_EQ(ToolTipOf(Control::Label10), "");
  TypeRequest(kRequestCases[5]);
  ClickCalculate();
  const std::string within = ToolTipOf(Control::Label10);
  TypeRequest(kRequestCases[6]);
  ClickCalculate();
  const std::string above = ToolTipOf(Control::Label10);
  EXPECT_NE(within, above);
  EXPECT_NE(within.find(" " + Shown("0.1") + " bar"), std::string::npos) << within;
  EXPECT_NE(within.find("içinde"), std::string::npos) << within;
  EXPECT_NE(above.find("üstünde"), std::string::npos) << above;
  // The number reads the same as the limit although its grade is above it, so the words tell what
  // the rounded figure cannot.
  EXPECT_EQ(Result(), Shown("0.1"));
}

TEST_F(Win32ResultBoxTest, TooWideIsElidedNeverCut) {
  struct Row {
    const char* text;
    bool whole;
  };
  for (const Row& row :
       {Row{"0.199", true}, Row{"-0.199", true}, Row{"2.989", true}, Row{"12345.678", false},
        Row{"494549.375", false}, Row{"1234567.891", false}}) {
    SCOPED_TRACE(row.text);
    // Sets the texts directly, without a calculation, so widths can be tried that the request
    // cases need not produce.
    form_->SetCaption(Id(Control::Label10), row.text);
    form_->SetDescription(Id(Control::Label10), row.text);
    EXPECT_EQ(Result(), row.text);
    EXPECT_EQ(ToolTipOf(Control::Label10), row.text);
    const std::wstring text = Widen(row.text);
    const std::wstring shown = form_->ShownText(Id(Control::Label10));
    if (row.whole) {
      EXPECT_EQ(shown, text);
    } else {
      ASSERT_FALSE(shown.empty());
      EXPECT_EQ(shown.back(), L'\u2026') << Narrow(shown);
      // rfind from position 0 tests for a prefix: what stands before the ellipsis must be the
      // unchanged start of the number.
      EXPECT_EQ(text.rfind(shown.substr(0, shown.size() - 1), 0), 0u) << Narrow(shown);
    }
    const BoxPixels pixels = Grab();
    EXPECT_GT(pixels.RightmostInk(), 0) << "nothing drawn";
    // Column width - 2 is the last one inside the border. It must stay empty, since ink there
    // could be a digit cut off at the edge.
    EXPECT_LT(pixels.RightmostInk(), pixels.width - 2) << Narrow(shown);
  }
}

}  // namespace
}  // namespace window_test
