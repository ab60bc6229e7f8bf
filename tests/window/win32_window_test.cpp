// The Win32 window driven in-process: messages as the keyboard and the mouse
// send them, through the same loop with IsDialogMessage as the program's.

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "request_cases.h"
#include "runtime/win32/win32_form.h"
#include "runtime/win32/win32_text.h"
#include "window/form1.h"
#include "window/form1_definition.h"

namespace window_test {
namespace {

using runtime::win32::Narrow;
using runtime::win32::Widen;
using window::Control;
using window::Id;

// Google Test makes a new fixture for each test, so every test starts with its own window,
// calculation state and empty error list.
class Win32WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // Errors that reach the form's callback are collected in errors_, where a test can count them
    // and read their codes.
    form_ = std::make_unique<runtime::win32::Win32Form>(
        window::Form1Definition(), window::Form1Events(state_),
        [this](const runtime::UncaughtError& error) { errors_.push_back(error); });
    form_->Start();
    Pump();
  }

  // Three rounds with a short sleep between them give messages posted while others are being
  // handled a chance to be handled too.
  void Pump() {
    for (int i = 0; i < 3; ++i) {
      form_->PumpMessages();
      Sleep(1);
    }
  }
  HWND Handle(Control control) const { return form_->control(Id(control)); }
  // The edit field that takes the keys: a combo's own, or the text box.
  HWND EditOf(Control control) const {
    HWND hwnd = Handle(control);
    COMBOBOXINFO info{};
    // Windows requires cbSize to be set before the call. For a window that is not a combo box the
    // call fails, and the control itself is the edit field.
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(hwnd, &info) && info.hwndItem != nullptr) return info.hwndItem;
    return hwnd;
  }
  std::string TextOf(Control control) const { return form_->Text(Id(control)); }
  // A combo box holds the focus in its child edit field, so the parent of the focused window
  // counts as well.
  bool HasFocus(Control control) const {
    HWND focus = GetFocus();
    return focus == Handle(control) || GetParent(focus) == Handle(control);
  }

  // The keys are posted, not sent, so that they pass through the message loop, where Tab is turned
  // into a move of the focus. Both go to the window that had the focus at the start. The key-up's
  // 0xC0000001 is a repeat count of 1 with the bits for "was down" and "being released".
  void Key(UINT key) {
    HWND target = GetFocus();
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, 0xC0000001);
    Pump();
  }
  // Focuses an entry, selects what it holds and types text in its place.
  void TypeInto(Control control, const std::string& text) {
    HWND edit = EditOf(control);
    SetFocus(edit);
    // 0 and -1 select the whole text, so the first character typed replaces it. With an empty
    // string nothing is typed and the old text stays, selected.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    // Characters are posted directly instead of as key presses, so the result does not depend on
    // the keyboard layout.
    for (wchar_t c : Widen(text)) PostMessageW(edit, WM_CHAR, c, 1);
    Pump();
  }
  // Fills the four entries without calculating; ClickCalculate has to follow before a result is
  // read.
  void TypeRequest(const RequestCase& c) {
    TypeInto(Control::Text1, c.flow);
    TypeInto(Control::Text2, c.length);
    TypeInto(Control::Combo1, c.diameter);
    TypeInto(Control::Combo2, c.pressure);
  }
  void ClickCalculate() {
    // BM_CLICK is sent and so handled before the call returns; the Pump after it deals with
    // whatever was posted meanwhile.
    SendMessageW(Handle(Control::Command1), BM_CLICK, 0, 0);
    Pump();
  }
  std::string Result() const { return TextOf(Control::Label10); }
  // A result of the table as the window writes it, with the locale's
  // separator in place of the period.
  std::string Shown(std::string text) const {
    // Replaces the first period alone: with a comma as separator "0.199" becomes "0,199". Text
    // without a period is returned unchanged.
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, form_->DecimalSeparator());
    return text;
  }
  COLORREF ResultColor() const { return form_->ForeColor(Id(Control::Label10)); }
  static COLORREF ToColorRef(runtime::Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

  // Every control where the definition puts it, in pixels at this DPI.
  void ExpectGeometryAt(int dpi) {
    const auto& definition = window::Form1Definition();
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel. MulDiv rounds to the nearest
    // pixel.
    auto pixels = [dpi](int twips) { return MulDiv(twips, dpi, 1440); };
    // 1440 twips are one inch, so this shows that the form itself has taken on the DPI before its
    // controls are measured.
    EXPECT_EQ(form_->Pixels(1440), dpi);
    RECT client{};
    GetClientRect(form_->window(), &client);
    EXPECT_EQ(client.right, pixels(definition.client_width));
    EXPECT_EQ(client.bottom, pixels(definition.client_height));
    for (std::size_t i = 0; i < definition.controls.size(); ++i) {
      const auto& c = definition.controls[i];
      SCOPED_TRACE(std::string(c.name));
      RECT rect{};
      GetWindowRect(form_->control({i}), &rect);
      // GetWindowRect gives screen coordinates. Mapping the rectangle as two points brings both
      // corners into the form's client area, where the definition's positions apply.
      MapWindowPoints(nullptr, form_->window(), reinterpret_cast<POINT*>(&rect), 2);
      int left = c.rect.left;
      int top = c.rect.top;
      // A contained control is placed relative to its container. The offsets are added in twips
      // and rounded once: at 96 dpi 7 + 7 twips give 1 pixel, while rounding each part first would
      // give 0. One level of nesting is followed.
      if (c.container) {
        left += definition.controls[c.container->index].rect.left;
        top += definition.controls[c.container->index].rect.top;
      }
      EXPECT_EQ(rect.left, pixels(left));
      EXPECT_EQ(rect.top, pixels(top));
      EXPECT_EQ(rect.right - rect.left, pixels(c.rect.width));
      // The height of a combo box is left out because Windows derives it from the font, not from
      // the height asked for.
      if (c.kind != runtime::ControlKind::ComboBox) {
        EXPECT_EQ(rect.bottom - rect.top, pixels(c.rect.height));
      }
      if (c.font) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form_->control({i}), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        // A negative lfHeight asks for the character height without internal leading. Points are
        // taken in hundredths to keep fractions, hence 72 * 100: 8.25 points at 96 dpi give 825 *
        // 96 / 7200 = 11, so -11.
        EXPECT_EQ(font.lfHeight, -MulDiv(static_cast<int>(std::lround(c.font->points * 100)), dpi, 7200));
      }
    }
  }

  // Every caption of a label, frame or button fits its control in the
  // control's own font, without wrapping for one-line captions.
  void ExpectCaptionsFit() {
    const auto& definition = window::Form1Definition();
    for (std::size_t i = 0; i < definition.controls.size(); ++i) {
      const auto& c = definition.controls[i];
      if (c.kind == runtime::ControlKind::TextBox || c.kind == runtime::ControlKind::ComboBox) continue;
      // A label that starts empty, such as the result box, has nothing to measure.
      if (std::string(c.caption).empty()) continue;
      SCOPED_TRACE(std::string(c.name));
      HWND hwnd = form_->control({i});
      HDC dc = GetDC(hwnd);
      // The measurements below use the font selected in the DC, and GetDC does not supply the
      // control's own.
      HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
      TEXTMETRICW metrics{};
      GetTextMetricsW(dc, &metrics);
      RECT client{};
      GetClientRect(hwnd, &client);
      // A frame's title and a button's caption need room on both sides.
      const int margin = c.kind == runtime::ControlKind::Label ? 0 : 2 * metrics.tmAveCharWidth;
      // The width is the limit at which DrawTextW breaks lines; the height of 0 is filled in by
      // the measurement.
      RECT text{0, 0, client.right - margin, 0};
      const std::wstring caption = Widen(std::string(c.caption));
      // DT_CALCRECT measures without drawing. Text that is too long grows downwards by wrapping,
      // and a single word that is too wide grows to the right, so both edges are checked.
      // DT_NOPREFIX counts an ampersand as an ordinary character.
      DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
      // Line breaks written into the caption are allowed, so a caption with one of them may be two
      // lines high.
      const int lines = static_cast<int>(std::count(caption.begin(), caption.end(), L'\n')) + 1;
      EXPECT_LE(text.right, client.right - margin);
      EXPECT_LE(text.bottom, client.bottom);
      wchar_t face[LF_FACESIZE] = {};
      GetTextFaceW(dc, LF_FACESIZE, face);
      SIZE one_line{};
      GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &one_line);
      // Any further height means that DrawTextW had to wrap a line. The unwrapped width and the
      // face are there for the failure message.
      EXPECT_EQ(text.bottom, lines * metrics.tmHeight)
          << "the caption wraps: " << one_line.cx << " pixels wide in " << Narrow(face);
      // The old font goes back before the DC is released, so the control's font is not left
      // selected in it.
      SelectObject(dc, old);
      ReleaseDC(hwnd, dc);
    }
  }

  calc::CalculationState state_;
  std::vector<runtime::UncaughtError> errors_;
  // Declared last and so destroyed first: errors_ still exists if the form's callback reports
  // something while the form is being torn down.
  std::unique_ptr<runtime::win32::Win32Form> form_;
};

// At the DPI Windows gives (96, or 144 when ctest sets the prefix so).
TEST_F(Win32WindowTest, ControlsStandWhereTheDefinitionPutsThem) {
  const auto& definition = window::Form1Definition();
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const char* expected_dpi = std::getenv("EXPECTED_DPI");
  // Without the variable the test accepts the DPI it finds and still checks the geometry against
  // it.
  if (expected_dpi != nullptr) {
    EXPECT_EQ(dpi, std::atoi(expected_dpi));
  }
  ExpectGeometryAt(dpi);
  ExpectCaptionsFit();
  RECT client{};
  GetClientRect(form_->window(), &client);
  EXPECT_EQ(client.right, MulDiv(6405, dpi, 1440));  // 427 at 96 dpi
  wchar_t title[64] = {};
  GetWindowTextW(form_->window(), title, 64);
  EXPECT_EQ(Narrow(title), "Dremolan");

  for (std::size_t i = 0; i < definition.controls.size(); ++i) {
    // The same index serves the definition, form_->control and the cast to Control, so the three
    // must keep one order.
    const auto& c = definition.controls[i];
    SCOPED_TRACE(std::string(c.name));
    if (c.kind != runtime::ControlKind::ComboBox && c.kind != runtime::ControlKind::TextBox) {
      EXPECT_EQ(TextOf(Control(i)), std::string(c.caption));
    }
    EXPECT_TRUE(IsWindowVisible(form_->control({i})));
  }
}

// Moved to a monitor of another DPI, the window rescales everything from
// twips and points, and back again; the delta lines follow.
TEST_F(Win32WindowTest, RescalesWhenTheDpiChanges) {
  HDC screen = GetDC(nullptr);
  const int system_dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // Ends on the system's own DPI, so the last pass checks the way back after three changes.
  for (int dpi : {144, 192, 120, system_dpi}) {
    SCOPED_TRACE(dpi);
    // The outer rectangle Windows would suggest, scaled from 440 by 380 at 96 dpi: at 144 it is
    // 660 by 570, from (40, 30) to (700, 600).
    RECT suggested{40, 30, 40 + MulDiv(440, dpi, 96), 30 + MulDiv(380, dpi, 96)};
    // The message is sent by hand, in place of a real move between monitors. Its two words hold
    // the horizontal and vertical DPI, which are equal here.
    SendMessageW(form_->window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    Pump();
    RECT outer{};
    GetWindowRect(form_->window(), &outer);
    // The corner must come from the suggested rectangle. The size is checked through the client
    // area in ExpectGeometryAt.
    EXPECT_EQ(outer.left, 40);
    EXPECT_EQ(outer.top, 30);
    ExpectGeometryAt(dpi);
    ExpectCaptionsFit();
    RedrawWindow(form_->window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    HWND frame = Handle(Control::Frame1);
    HDC dc = GetDC(frame);
    // Pixels converts with the new DPI, so the sample stays at the same point of the drawing:
    // about (16, 25) at 96 dpi and (33, 50) at 192.
    EXPECT_EQ(GetPixel(dc, form_->Pixels(245), form_->Pixels(375)), RGB(0, 0, 0));
    ReleaseDC(frame, dc);
  }
}

// A fresh form must have no text, no list selection and no result, with typing able to begin at
// once.
TEST_F(Win32WindowTest, StartsEmptyWithTheFocusInTheFlowEntry) {
  EXPECT_TRUE(HasFocus(Control::Text1));
  for (Control c : {Control::Text1, Control::Text2, Control::Combo1, Control::Combo2, Control::Label10}) {
    EXPECT_EQ(TextOf(c), "");
  }
  EXPECT_EQ(SendMessageW(Handle(Control::Combo1), CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SendMessageW(Handle(Control::Combo2), CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_NE(GetWindowLongW(Handle(Control::Label10), GWL_STYLE) & WS_BORDER, 0);
  // The button must not be the default one, which a dialog's Enter key would press.
  EXPECT_EQ(GetWindowLongW(Handle(Control::Command1), GWL_STYLE) & BS_DEFPUSHBUTTON, 0);
}

// Each Tab goes to the window focused by the one before, so the order of this list is the tab
// order itself.
TEST_F(Win32WindowTest, TabGoesThroughTheEntriesAndTheButtonAndBack) {
  for (Control next : {Control::Text2, Control::Combo1, Control::Combo2, Control::Command1,
                       Control::Text1}) {
    Key(VK_TAB);
    EXPECT_TRUE(HasFocus(next)) << static_cast<int>(next);
  }
}

TEST_F(Win32WindowTest, ListsHoldTheCatalogueAndThePressures) {
  auto item = [this](Control combo, int index) {
    wchar_t text[64] = {};
    // The message carries no buffer size, so 64 characters must be enough for the longest item
    // read.
    SendMessageW(Handle(combo), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return Narrow(text);
  };
  // Stops here if the count is wrong, since the fixed indexes below would then mean other items or
  // none.
  ASSERT_EQ(SendMessageW(Handle(Control::Combo1), CB_GETCOUNT, 0, 0), 14);
  EXPECT_EQ(item(Control::Combo1, 0), "6.2  (1/8\", DN 6)");
  EXPECT_EQ(item(Control::Combo1, 8), "53.0  (2\", DN 50)");
  EXPECT_EQ(item(Control::Combo1, 13), "155.4  (6\", DN 150)");
  ASSERT_EQ(SendMessageW(Handle(Control::Combo2), CB_GETCOUNT, 0, 0), 27);
  EXPECT_EQ(item(Control::Combo2, 0), " 3");
  EXPECT_EQ(item(Control::Combo2, 26), " 16");
}

TEST_F(Win32WindowTest, CreditLineHasTheFormulaAsToolTip) {
  // Tool-tip windows are top-level and share one class, so the search goes on until it finds the
  // one owned by this form.
  HWND tips = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
  while (tips != nullptr && GetWindow(tips, GW_OWNER) != form_->window()) {
    tips = FindWindowExW(nullptr, tips, TOOLTIPS_CLASSW, nullptr);
  }
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 1);
  wchar_t text[1024] = {};
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = form_->window();
  // The tool is identified by the control's window handle together with the form as its owner
  // window.
  tool.uId = reinterpret_cast<UINT_PTR>(Handle(Control::Label12));
  tool.lpszText = text;
  // The 1024 is the size of the buffer in characters; the text is written through tool.lpszText.
  SendMessageW(tips, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
  EXPECT_NE(Narrow(text).find("efektif"), std::string::npos) << Narrow(text);
}

TEST_F(Win32WindowTest, FrameShowsTheDeltaLines) {
  // The middle of the delta's base line, inside the frame.
  RedrawWindow(form_->window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump();
  HDC dc = GetDC(Handle(Control::Frame1));
  const COLORREF on_line = GetPixel(dc, form_->Pixels(245), form_->Pixels(375));
  // Compared with a point three pixels higher, so a black background cannot pass for the line.
  const COLORREF beside = GetPixel(dc, form_->Pixels(245), form_->Pixels(375) - 3);
  ReleaseDC(Handle(Control::Frame1), dc);
  EXPECT_EQ(on_line, RGB(0, 0, 0)) << std::hex << on_line;
  EXPECT_NE(beside, RGB(0, 0, 0));
}

// Runs the same check for each request case as a test of its own, with a new window every time.
class Win32RequestTest : public Win32WindowTest,
                         public testing::WithParamInterface<RequestCase> {};

TEST_P(Win32RequestTest, ShowsTheGradedLoss) {
  TypeRequest(GetParam());
  ClickCalculate();
  EXPECT_EQ(Result(), Shown(GetParam().shown));
  EXPECT_EQ(ResultColor(), ToColorRef(GetParam().color));
  // A result that looks right is not enough: the calculation must not have reported an error on
  // the way.
  EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(Requests, Win32RequestTest, testing::ValuesIn(kRequestCases));

TEST_F(Win32WindowTest, TypicalRequestByKeyboard) {
  TypeInto(Control::Text1, "10");
  Key(VK_TAB);
  TypeInto(Control::Text2, "100");
  Key(VK_TAB);
  ASSERT_TRUE(HasFocus(Control::Combo1));
  // With nothing selected the first Down picks item 0, so nine of them reach item 8, the 2" pipe.
  for (int i = 0; i < 9; ++i) Key(VK_DOWN);
  EXPECT_EQ(TextOf(Control::Combo1), "53.0  (2\", DN 50)");
  Key(VK_TAB);
  ASSERT_TRUE(HasFocus(Control::Combo2));
  for (int i = 0; i < 9; ++i) Key(VK_DOWN);
  EXPECT_EQ(TextOf(Control::Combo2), " 7");
  Key(VK_TAB);
  ASSERT_TRUE(HasFocus(Control::Command1));
  // Space presses the focused button when the key is released, so Key's key-up message is what
  // starts the calculation.
  Key(VK_SPACE);
  EXPECT_EQ(Result(), Shown("0.199"));
  EXPECT_EQ(ResultColor(), RGB(128, 0, 0));
}

// Both texts are the start of list items, "53.0" for one, and must not be completed or replaced by
// them.
TEST_F(Win32WindowTest, TypedComboTextIsReadAsTyped) {
  TypeInto(Control::Combo1, "5");
  TypeInto(Control::Combo2, "1");
  EXPECT_EQ(TextOf(Control::Combo1), "5");
  EXPECT_EQ(TextOf(Control::Combo2), "1");
}

TEST_F(Win32WindowTest, EnterInAnEntryPressesNothingAndAddsNoItem) {
  for (Control entry : {Control::Text1, Control::Text2, Control::Combo1, Control::Combo2}) {
    TypeInto(entry, "7");
    Key(VK_RETURN);
    // The carriage return is posted as a character too, so the entry meets it even if the message
    // loop kept the key to itself.
    PostMessageW(GetFocus(), WM_CHAR, L'\r', 1);
    Pump();
  }
  // No result means the button was not pressed, and the unchanged counts mean that the typed 7 was
  // not added to a list.
  EXPECT_EQ(Result(), "");
  EXPECT_EQ(SendMessageW(Handle(Control::Combo1), CB_GETCOUNT, 0, 0), 14);
  EXPECT_EQ(SendMessageW(Handle(Control::Combo2), CB_GETCOUNT, 0, 0), 27);
  EXPECT_EQ(TextOf(Control::Combo1), "7");
  // Enter must not close the window either, as it can in a dialog.
  EXPECT_TRUE(IsWindow(form_->window()));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(Win32WindowTest, FailureLeavesTheResultAndReportsOnce) {
  // A good result comes first, so that there is something the failing request could wrongly clear
  // or recolour.
  TypeRequest(kRequestCases[0]);
  ClickCalculate();
  ASSERT_EQ(Result(), Shown("0.199"));
  TypeInto(Control::Text1, "-5");
  ClickCalculate();
  EXPECT_EQ(Result(), Shown("0.199"));
  EXPECT_EQ(ResultColor(), RGB(128, 0, 0));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].code, runtime::ErrorCode::InvalidArgument);
  // After the failure a valid request must work again. The diameter is typed as a bare number,
  // without the rest of the list item's text.
  TypeInto(Control::Text1, "10");
  TypeInto(Control::Combo1, "68.8");
  ClickCalculate();
  EXPECT_EQ(Result(), Shown("0.054"));
  // Still one error: the good calculation adds none, and the earlier one is not reported again.
  EXPECT_EQ(errors_.size(), 1u);
}

// WCAG's contrast ratio of two colours.
double Contrast(COLORREF a, COLORREF b) {
  auto luminance = [](COLORREF color) {
    // Undoes the gamma curve of a channel: 128 is about 0.5 of the range but about 0.216 in linear
    // light.
    auto channel = [](int value) {
      const double c = value / 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(color)) + 0.7152 * channel(GetGValue(color)) +
           0.0722 * channel(GetBValue(color));
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  // The 0.05 on both sides keeps the ratio finite for black. Results run from 1 for equal colours
  // to 21 for black on white.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The result box's pixels, its one-pixel border included.
struct BoxPixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;

  // The index is y * width + x, so the pixels must have been added row by row, as Grab does.
  COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  bool OnBorder(int x, int y) const {
    return x == 0 || y == 0 || x == width - 1 || y == height - 1;
  }
  // Counts the colours inside the border and returns the commonest. This holds as long as the text
  // covers less area than its background, and needs a box of at least 3 by 3 pixels.
  COLORREF Background() const {
    std::map<COLORREF, int> counts;
    for (int y = 1; y < height - 1; ++y) {
      for (int x = 1; x < width - 1; ++x) ++counts[At(x, y)];
    }
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
             return a.second < b.second;
           })->first;
  }
  int Count(COLORREF color, bool border) const {
    int count = 0;
    for (int y = 0; y < height; ++y) {
      // Each pixel adds 1 when it lies in the chosen region and has exactly this colour; blended
      // edge pixels of smoothed text do not count.
      for (int x = 0; x < width; ++x) count += OnBorder(x, y) == border && At(x, y) == color;
    }
    return count;
  }
  int RightmostInk() const {
    const COLORREF background = Background();
    // Starts at the last column inside the border and moves left, so -1 means that the inside has
    // a single colour.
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
  BoxPixels Grab() {
    HWND box = Handle(Control::Label10);
    // Erases and repaints the border as well as the inside before the pixels are read.
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ERASE);
    Pump();
    RECT rect{};
    GetWindowRect(box, &rect);
    BoxPixels grab{rect.right - rect.left, rect.bottom - rect.top, {}};
    // A window DC is used because its origin is the window's corner; a client DC would leave the
    // border out.
    HDC dc = GetWindowDC(box);
    for (int y = 0; y < grab.height; ++y) {
      for (int x = 0; x < grab.width; ++x) grab.pixels.push_back(GetPixel(dc, x, y));
    }
    ReleaseDC(box, dc);
    return grab;
  }
  std::string ToolTipOf(Control control) {
    HWND tips = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
    while (tips != nullptr && GetWindow(tips, GW_OWNER) != form_->window()) {
      tips = FindWindowExW(nullptr, tips, TOOLTIPS_CLASSW, nullptr);
    }
    wchar_t text[1024] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form_->window();
    tool.uId = reinterpret_cast<UINT_PTR>(Handle(control));
    tool.lpszText = text;
    // TTM_GETTOOLINFOW fails for a control that has no tool, which is told apart here from reading
    // its text.
    if (tips == nullptr || !SendMessageW(tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) {
      return "";
    }
    SendMessageW(tips, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
    return Narrow(text);
  }
};

// The system's colours for the test, as a dark or high-contrast scheme sets
// them, restored afterwards.
class SystemColors {
 public:
  explicit SystemColors(bool dark) {
    if (!dark) return;
    // The present colours are read before any is changed; the destructor writes them back in the
    // same order.
    for (int element : kElements) saved_.push_back(GetSysColor(element));
    const COLORREF dark_colors[] = {RGB(32, 32, 32), RGB(240, 240, 240), RGB(20, 20, 20),
                                    RGB(240, 240, 240), RGB(200, 200, 200)};
    SetSysColors(static_cast<int>(std::size(kElements)), kElements, dark_colors);
  }
  ~SystemColors() {
    // Empty means the light case, where nothing was changed.
    if (!saved_.empty()) SetSysColors(static_cast<int>(std::size(kElements)), kElements, saved_.data());
  }

 private:
  // Saving, setting and restoring all go through this order, so dark_colors must match it entry by
  // entry.
  static constexpr int kElements[] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOW, COLOR_WINDOWTEXT,
                                      COLOR_WINDOWFRAME};
  std::vector<COLORREF> saved_;
};

TEST_F(Win32ResultBoxTest, ResultColourStandsOutUnderLightAndDarkSystemColours) {
  for (bool dark : {false, true}) {
    // Destroyed at the end of each pass, which restores the colours before the next one.
    SystemColors colors(dark);
    for (const RequestCase& c : {kRequestCases[0], kRequestCases[1]}) {
      SCOPED_TRACE(std::string(dark ? "dark " : "light ") + c.shown);
      TypeRequest(c);
      ClickCalculate();
      const BoxPixels pixels = Grab();
      const COLORREF result = ToColorRef(c.color);
      EXPECT_GT(pixels.Count(result, false), 0) << "no text drawn in the result colour";
      // Measured against the background found in the pixels, not against a system colour, so it
      // holds for what is really drawn.
      EXPECT_GE(Contrast(result, pixels.Background()), 4.5) << std::hex << pixels.Background();
      // The border must keep its own colour and not follow the text's.
      EXPECT_EQ(pixels.Count(result, true), 0) << "the border takes the result colour";
    }
  }
}

TEST_F(Win32ResultBoxTest, GradeIsToldInWordsAfterTheFirstCalculation) {
  // Before any calculation there is no grade to tell.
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
  // Case 6 is graded above the limit yet is shown as 0.1, the limit itself, so the tool tip
  // carries a difference the number hides.
  EXPECT_EQ(Result(), Shown("0.1"));
}

TEST_F(Win32ResultBoxTest, TooWideIsElidedNeverCut) {
  struct Row {
    const char* text;
    bool whole;
  };
  for (const Row& row : {Row{"0.199", true}, Row{"-0.199", true}, Row{"2.989", true},
                         Row{"12345.678", false}, Row{"494549.375", false},
                         Row{"1234567.891", false}}) {
    SCOPED_TRACE(row.text);
    form_->SetCaption(Id(Control::Label10), row.text);
    form_->SetDescription(Id(Control::Label10), row.text);
    // The caption and the tool tip keep the full number; just the drawn text may be shortened.
    EXPECT_EQ(Result(), row.text);
    EXPECT_EQ(ToolTipOf(Control::Label10), row.text);
    const std::wstring text = Widen(row.text);
    const std::wstring shown = form_->ShownText(Id(Control::Label10));
    if (row.whole) {
      EXPECT_EQ(shown, text);
    } else {
      // Asserted because back() on an empty string is undefined.
      ASSERT_FALSE(shown.empty());
      EXPECT_EQ(shown.back(), L'\u2026') << Narrow(shown);
      // The text without its ellipsis must begin the full number, so digits are dropped from the
      // end and none is altered.
      EXPECT_EQ(text.rfind(shown.substr(0, shown.size() - 1), 0), 0u) << Narrow(shown);
    }
    const BoxPixels pixels = Grab();
    EXPECT_GT(pixels.RightmostInk(), 0) << "nothing drawn";
    // The last column inside the border has to stay clear, which shows that the drawn text ends
    // before the edge.
    EXPECT_LT(pixels.RightmostInk(), pixels.width - 2) << Narrow(shown);
  }
}

// The result's separator is the user's; ctest says which to expect.
TEST_F(Win32WindowTest, ResultUsesTheLocaleSeparator) {
  const char* expected = std::getenv("EXPECTED_DECIMAL_SEPARATOR");
  // The variable is required here: without it there is nothing to compare with, and a null pointer
  // must not reach the comparisons below.
  ASSERT_NE(expected, nullptr) << "set EXPECTED_DECIMAL_SEPARATOR";
  EXPECT_EQ(form_->DecimalSeparator(), expected);
  TypeRequest(kRequestCases[0]);
  ClickCalculate();
  // With a comma expected, the first request reads "0,199".
  EXPECT_EQ(Result(), std::string("0") + expected + "199");
}

// The face Windows picks for the window's font and the Turkish character
// set has the Turkish letters, whatever the user's code page.
TEST_F(Win32WindowTest, FontHoldsTheTurkishLetters) {
  HWND label = Handle(Control::Label2);  // "Boru Uzunluğu :"
  HDC dc = GetDC(label);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  std::printf("the window's font is drawn with %s\n", Narrow(face).c_str());
  // The character set is that of the font actually selected, after Windows has matched the request
  // to an installed face.
  EXPECT_EQ(GetTextCharset(dc), TURKISH_CHARSET);
  const std::wstring letters = Widen("ğĞıİşŞçÇöÖüÜ");
  std::vector<WORD> glyphs(letters.size());
  const DWORD found = GetGlyphIndicesW(dc, letters.c_str(), static_cast<int>(letters.size()),
                                       glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  // This confirms that all letters were looked up; whether each has a glyph is checked in the
  // loop.
  EXPECT_EQ(found, letters.size());
  for (std::size_t i = 0; i < glyphs.size(); ++i) EXPECT_NE(glyphs[i], 0xFFFF) << i;
  SelectObject(dc, old);
  ReleaseDC(label, dc);
}

}  // namespace
}  // namespace window_test
