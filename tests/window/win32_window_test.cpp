// The Win32 window driven in-process: messages as the keyboard and the mouse
// send them, through the same loop with IsDialogMessage as the program's.

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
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

class Win32WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<runtime::win32::Win32Form>(
        window::Form1Definition(), window::Form1Events(state_),
        [this](const runtime::UncaughtError& error) { errors_.push_back(error); });
    form_->Start();
    Pump();
  }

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
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(hwnd, &info) && info.hwndItem != nullptr) return info.hwndItem;
    return hwnd;
  }
  std::string TextOf(Control control) const { return form_->Text(Id(control)); }
  bool HasFocus(Control control) const {
    HWND focus = GetFocus();
    return focus == Handle(control) || GetParent(focus) == Handle(control);
  }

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
    SendMessageW(edit, EM_SETSEL, 0, -1);
    for (wchar_t c : Widen(text)) PostMessageW(edit, WM_CHAR, c, 1);
    Pump();
  }
  void TypeRequest(const RequestCase& c) {
    TypeInto(Control::Text1, c.flow);
    TypeInto(Control::Text2, c.length);
    TypeInto(Control::Combo1, c.diameter);
    TypeInto(Control::Combo2, c.pressure);
  }
  void ClickCalculate() {
    SendMessageW(Handle(Control::Command1), BM_CLICK, 0, 0);
    Pump();
  }
  std::string Result() const { return TextOf(Control::Label10); }
  // A result of the table as the window writes it, with the locale's
  // separator in place of the period.
  std::string Shown(std::string text) const {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, form_->DecimalSeparator());
    return text;
  }
  COLORREF ResultColor() const { return form_->ForeColor(Id(Control::Label10)); }
  static COLORREF ToColorRef(runtime::Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

  calc::CalculationState state_;
  std::vector<runtime::UncaughtError> errors_;
  std::unique_ptr<runtime::win32::Win32Form> form_;
};

TEST_F(Win32WindowTest, ControlsStandWhereTheDefinitionPutsThem) {
  const auto& definition = window::Form1Definition();
  RECT client{};
  GetClientRect(form_->window(), &client);
  EXPECT_EQ(client.right, form_->Pixels(definition.client_width));
  EXPECT_EQ(client.bottom, form_->Pixels(definition.client_height));
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(client.right, MulDiv(6405, dpi, 1440));  // 427 at 96 dpi
  wchar_t title[64] = {};
  GetWindowTextW(form_->window(), title, 64);
  EXPECT_EQ(Narrow(title), "Dremolan");

  for (std::size_t i = 0; i < definition.controls.size(); ++i) {
    const auto& c = definition.controls[i];
    SCOPED_TRACE(std::string(c.name));
    HWND hwnd = form_->control({i});
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    MapWindowPoints(nullptr, form_->window(), reinterpret_cast<POINT*>(&rect), 2);
    int left = c.rect.left;
    int top = c.rect.top;
    if (c.container) {
      left += definition.controls[c.container->index].rect.left;
      top += definition.controls[c.container->index].rect.top;
    }
    EXPECT_EQ(rect.left, form_->Pixels(left));
    EXPECT_EQ(rect.top, form_->Pixels(top));
    EXPECT_EQ(rect.right - rect.left, form_->Pixels(c.rect.width));
    if (c.kind != runtime::ControlKind::ComboBox) {
      EXPECT_EQ(rect.bottom - rect.top, form_->Pixels(c.rect.height));
    }
    if (c.kind != runtime::ControlKind::ComboBox && c.kind != runtime::ControlKind::TextBox) {
      EXPECT_EQ(TextOf(Control(i)), std::string(c.caption));
    }
    EXPECT_TRUE(IsWindowVisible(hwnd));
  }
}

TEST_F(Win32WindowTest, StartsEmptyWithTheFocusInTheFlowEntry) {
  EXPECT_TRUE(HasFocus(Control::Text1));
  for (Control c : {Control::Text1, Control::Text2, Control::Combo1, Control::Combo2, Control::Label10}) {
    EXPECT_EQ(TextOf(c), "");
  }
  EXPECT_EQ(SendMessageW(Handle(Control::Combo1), CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SendMessageW(Handle(Control::Combo2), CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_NE(GetWindowLongW(Handle(Control::Label10), GWL_STYLE) & WS_BORDER, 0);
  EXPECT_EQ(GetWindowLongW(Handle(Control::Command1), GWL_STYLE) & BS_DEFPUSHBUTTON, 0);
}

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
    SendMessageW(Handle(combo), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return Narrow(text);
  };
  ASSERT_EQ(SendMessageW(Handle(Control::Combo1), CB_GETCOUNT, 0, 0), 14);
  EXPECT_EQ(item(Control::Combo1, 0), "6.2  (1/8\", DN 6)");
  EXPECT_EQ(item(Control::Combo1, 8), "53.0  (2\", DN 50)");
  EXPECT_EQ(item(Control::Combo1, 13), "155.4  (6\", DN 150)");
  ASSERT_EQ(SendMessageW(Handle(Control::Combo2), CB_GETCOUNT, 0, 0), 27);
  EXPECT_EQ(item(Control::Combo2, 0), " 3");
  EXPECT_EQ(item(Control::Combo2, 26), " 16");
}

TEST_F(Win32WindowTest, CreditLineHasTheFormulaAsToolTip) {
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
  tool.uId = reinterpret_cast<UINT_PTR>(Handle(Control::Label12));
  tool.lpszText = text;
  SendMessageW(tips, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
  EXPECT_NE(Narrow(text).find("efektif"), std::string::npos) << Narrow(text);
}

TEST_F(Win32WindowTest, FrameShowsTheDeltaLines) {
  // The middle of the delta's base line, inside the frame.
  RedrawWindow(form_->window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump();
  HDC dc = GetDC(Handle(Control::Frame1));
  const COLORREF on_line = GetPixel(dc, form_->Pixels(245), form_->Pixels(375));
  const COLORREF beside = GetPixel(dc, form_->Pixels(245), form_->Pixels(375) - 3);
  ReleaseDC(Handle(Control::Frame1), dc);
  EXPECT_EQ(on_line, RGB(0, 0, 0)) << std::hex << on_line;
  EXPECT_NE(beside, RGB(0, 0, 0));
}

class Win32RequestTest : public Win32WindowTest,
                         public testing::WithParamInterface<RequestCase> {};

TEST_P(Win32RequestTest, ShowsTheGradedLoss) {
  TypeRequest(GetParam());
  ClickCalculate();
  EXPECT_EQ(Result(), Shown(GetParam().shown));
  EXPECT_EQ(ResultColor(), ToColorRef(GetParam().color));
  EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(Requests, Win32RequestTest, testing::ValuesIn(kRequestCases));

TEST_F(Win32WindowTest, TypicalRequestByKeyboard) {
  TypeInto(Control::Text1, "10");
  Key(VK_TAB);
  TypeInto(Control::Text2, "100");
  Key(VK_TAB);
  ASSERT_TRUE(HasFocus(Control::Combo1));
  for (int i = 0; i < 9; ++i) Key(VK_DOWN);
  EXPECT_EQ(TextOf(Control::Combo1), "53.0  (2\", DN 50)");
  Key(VK_TAB);
  ASSERT_TRUE(HasFocus(Control::Combo2));
  for (int i = 0; i < 9; ++i) Key(VK_DOWN);
  EXPECT_EQ(TextOf(Control::Combo2), " 7");
  Key(VK_TAB);
  ASSERT_TRUE(HasFocus(Control::Command1));
  Key(VK_SPACE);
  EXPECT_EQ(Result(), Shown("0.199"));
  EXPECT_EQ(ResultColor(), RGB(128, 0, 0));
}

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
    PostMessageW(GetFocus(), WM_CHAR, L'\r', 1);
    Pump();
  }
  EXPECT_EQ(Result(), "");
  EXPECT_EQ(SendMessageW(Handle(Control::Combo1), CB_GETCOUNT, 0, 0), 14);
  EXPECT_EQ(SendMessageW(Handle(Control::Combo2), CB_GETCOUNT, 0, 0), 27);
  EXPECT_EQ(TextOf(Control::Combo1), "7");
  EXPECT_TRUE(IsWindow(form_->window()));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(Win32WindowTest, FailureLeavesTheResultAndReportsOnce) {
  TypeRequest(kRequestCases[0]);
  ClickCalculate();
  ASSERT_EQ(Result(), Shown("0.199"));
  TypeInto(Control::Text1, "-5");
  ClickCalculate();
  EXPECT_EQ(Result(), Shown("0.199"));
  EXPECT_EQ(ResultColor(), RGB(128, 0, 0));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].code, runtime::ErrorCode::InvalidArgument);
  TypeInto(Control::Text1, "10");
  TypeInto(Control::Combo1, "68.8");
  ClickCalculate();
  EXPECT_EQ(Result(), Shown("0.054"));
  EXPECT_EQ(errors_.size(), 1u);
}

// The result's separator is the user's; ctest says which to expect.
TEST_F(Win32WindowTest, ResultUsesTheLocaleSeparator) {
  const char* expected = std::getenv("EXPECTED_DECIMAL_SEPARATOR");
  ASSERT_NE(expected, nullptr) << "set EXPECTED_DECIMAL_SEPARATOR";
  EXPECT_EQ(form_->DecimalSeparator(), expected);
  TypeRequest(kRequestCases[0]);
  ClickCalculate();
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
  EXPECT_EQ(GetTextCharset(dc), TURKISH_CHARSET);
  const std::wstring letters = Widen("ğĞıİşŞçÇöÖüÜ");
  std::vector<WORD> glyphs(letters.size());
  const DWORD found = GetGlyphIndicesW(dc, letters.c_str(), static_cast<int>(letters.size()),
                                       glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  EXPECT_EQ(found, letters.size());
  for (std::size_t i = 0; i < glyphs.size(); ++i) EXPECT_NE(glyphs[i], 0xFFFF) << i;
  SelectObject(dc, old);
  ReleaseDC(label, dc);
}

}  // namespace
}  // namespace window_test
