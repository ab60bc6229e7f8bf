#pragma once

// The calculator window built by the Win32 backend and driven in-process
// under Wine: messages as the keyboard and the mouse send them, through the
// same loop with IsDialogMessage as the program's, with errors collected
// instead of shown in a message box.

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "request_cases.h"
#include "runtime/win32/win32_form.h"
#include "runtime/win32/win32_text.h"
#include "window/form1.h"
#include "window/form1_definition.h"

namespace window_test {

using runtime::win32::Narrow;
using runtime::win32::Widen;
using window::Control;
using window::Id;

// The system's DPI, which the window takes under Wine.
inline int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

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
  // Focuses an entry, selects what it holds and pastes text in its place
  // from the clipboard, as Ctrl+V does.
  void PasteInto(Control control, const std::string& text) {
    const std::wstring wide = Widen(text);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    ASSERT_NE(memory, nullptr);
    std::copy_n(reinterpret_cast<const char*>(wide.c_str()), bytes,
                static_cast<char*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(form_->window()));
    EmptyClipboard();
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!set) GlobalFree(memory);
    ASSERT_TRUE(set);
    HWND edit = EditOf(control);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_PASTE, 0, 0);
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
  static COLORREF ToColorRef(conversions::Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

  // Every control where the definition puts it, in pixels at this DPI.
  void ExpectGeometryAt(int dpi) {
    const auto& definition = window::Form1Definition();
    auto pixels = [dpi](int twips) { return MulDiv(twips, dpi, 1440); };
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
      MapWindowPoints(nullptr, form_->window(), reinterpret_cast<POINT*>(&rect), 2);
      int left = c.rect.left;
      int top = c.rect.top;
      if (c.container) {
        left += definition.controls[c.container->index].rect.left;
        top += definition.controls[c.container->index].rect.top;
      }
      EXPECT_EQ(rect.left, pixels(left));
      EXPECT_EQ(rect.top, pixels(top));
      EXPECT_EQ(rect.right - rect.left, pixels(c.rect.width));
      if (c.kind != runtime::ControlKind::ComboBox) {
        EXPECT_EQ(rect.bottom - rect.top, pixels(c.rect.height));
      }
      if (c.font) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form_->control({i}), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_EQ(font.lfHeight,
                  -MulDiv(static_cast<int>(std::lround(c.font->points * 100)), dpi, 7200));
      }
    }
  }

  // Every caption of a label, frame or button fits its control in the
  // control's own font, without wrapping for one-line captions.
  void ExpectCaptionsFit() {
    const auto& definition = window::Form1Definition();
    for (std::size_t i = 0; i < definition.controls.size(); ++i) {
      const auto& c = definition.controls[i];
      if (c.kind == runtime::ControlKind::TextBox || c.kind == runtime::ControlKind::ComboBox)
        continue;
      if (std::string(c.caption).empty()) continue;
      SCOPED_TRACE(std::string(c.name));
      HWND hwnd = form_->control({i});
      HDC dc = GetDC(hwnd);
      HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
      TEXTMETRICW metrics{};
      GetTextMetricsW(dc, &metrics);
      RECT client{};
      GetClientRect(hwnd, &client);
      // A frame's title and a button's caption need room on both sides.
      const int margin = c.kind == runtime::ControlKind::Label ? 0 : 2 * metrics.tmAveCharWidth;
      RECT text{0, 0, client.right - margin, 0};
      const std::wstring caption = Widen(std::string(c.caption));
      DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
      const int lines = static_cast<int>(std::count(caption.begin(), caption.end(), L'\n')) + 1;
      EXPECT_LE(text.right, client.right - margin);
      EXPECT_LE(text.bottom, client.bottom);
      wchar_t face[LF_FACESIZE] = {};
      GetTextFaceW(dc, LF_FACESIZE, face);
      SIZE one_line{};
      GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &one_line);
      EXPECT_EQ(text.bottom, lines * metrics.tmHeight)
          << "the caption wraps: " << one_line.cx << " pixels wide in " << Narrow(face);
      SelectObject(dc, old);
      ReleaseDC(hwnd, dc);
    }
  }

  // The tool-tip window of the form's controls.
  HWND ToolTips() const {
    HWND tips = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
    while (tips != nullptr && GetWindow(tips, GW_OWNER) != form_->window()) {
      tips = FindWindowExW(nullptr, tips, TOOLTIPS_CLASSW, nullptr);
    }
    return tips;
  }
  // A control's tool tip, or "" when it has none.
  std::string ToolTipOf(Control control) {
    HWND tips = ToolTips();
    wchar_t text[1024] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form_->window();
    tool.uId = reinterpret_cast<UINT_PTR>(Handle(control));
    tool.lpszText = text;
    if (tips == nullptr ||
        !SendMessageW(tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) {
      return "";
    }
    SendMessageW(tips, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
    return Narrow(text);
  }

  calc::CalculationState state_;
  std::vector<runtime::UncaughtError> errors_;
  std::unique_ptr<runtime::win32::Win32Form> form_;
};

}  // namespace window_test
