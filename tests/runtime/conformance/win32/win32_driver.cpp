#include "win32_driver.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>

#include "runtime/win32/win32_text.h"
#include "window/form1.h"

namespace conformance {

using runtime::win32::Narrow;
using runtime::win32::Widen;

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// The system's colours for a window, as a dark or high-contrast scheme sets
// them, restored afterwards.
class Win32Driver::SystemColors {
 public:
  SystemColors() {
    for (int element : kElements) saved_.push_back(GetSysColor(element));
    const COLORREF dark_colors[] = {RGB(32, 32, 32), RGB(240, 240, 240), RGB(20, 20, 20),
                                    RGB(240, 240, 240), RGB(200, 200, 200)};
    SetSysColors(static_cast<int>(std::size(kElements)), kElements, dark_colors);
  }
  ~SystemColors() {
    SetSysColors(static_cast<int>(std::size(kElements)), kElements, saved_.data());
  }
  SystemColors(const SystemColors&) = delete;
  SystemColors& operator=(const SystemColors&) = delete;

 private:
  static constexpr int kElements[] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOW, COLOR_WINDOWTEXT,
                                      COLOR_WINDOWFRAME};
  std::vector<COLORREF> saved_;
};

namespace {

// The live-region events of this process: the window each came from.
constexpr DWORD kLiveRegionChanged = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED
std::vector<HWND> g_live_regions;

void CALLBACK OnLiveRegion(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD,
                           DWORD) {
  if (event == kLiveRegionChanged && object == OBJID_CLIENT && child == CHILDID_SELF) {
    g_live_regions.push_back(hwnd);
  }
}

// The error boxes of this thread, each answered as it is activated by a
// press of its one button.
int g_boxes_answered = 0;

LRESULT CALLBACK AnswerErrorBox(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    HWND box = reinterpret_cast<HWND>(wparam);
    wchar_t kind[16] = {};
    GetClassNameW(box, kind, 16);
    if (std::wstring(kind) == L"#32770") {
      ++g_boxes_answered;
      PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

conversions::Rgb ToRgb(COLORREF color) {
  return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

LOGFONTW FontOf(HWND hwnd) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

}  // namespace

Win32Driver::Win32Driver(const DriverOptions& options) : options_(options) {
  if (options_.dark_theme) colors_ = std::make_unique<SystemColors>();
  if (options_.hear_announcements) {
    g_live_regions.clear();
    hook_ = SetWinEventHook(kLiveRegionChanged, kLiveRegionChanged, nullptr, OnLiveRegion,
                            GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    if (hook_ == nullptr) ADD_FAILURE() << "no hook for the live-region event";
  }
  runtime::ErrorReporter collect;
  if (options_.show_error_boxes) {
    g_boxes_answered = 0;
    box_hook_ = SetWindowsHookExW(WH_CBT, AnswerErrorBox, nullptr, GetCurrentThreadId());
    if (box_hook_ == nullptr) ADD_FAILURE() << "no hook for the error boxes";
  } else {
    collect = [this](const runtime::UncaughtError& error) { errors_.push_back(error); };
  }
  form_ = std::make_unique<runtime::win32::Win32Form>(window::Form1Definition(),
                                                      window::Form1Events(state_), collect);
  form_->Start();
  Pump();
}

Win32Driver::~Win32Driver() {
  if (box_hook_ != nullptr) UnhookWindowsHookEx(box_hook_);
  if (hook_ != nullptr) UnhookWinEvent(hook_);
  form_.reset();
  colors_.reset();
}

void Win32Driver::Pump() {
  for (int i = 0; i < 3; ++i) {
    form_->PumpMessages();
    Sleep(1);
  }
}

HWND Win32Driver::EditOf(Control control) const {
  HWND hwnd = Handle(control);
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (GetComboBoxInfo(hwnd, &info) && info.hwndItem != nullptr) return info.hwndItem;
  return hwnd;
}

HWND Win32Driver::ToolTips() const {
  HWND tips = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
  while (tips != nullptr && GetWindow(tips, GW_OWNER) != form_->window()) {
    tips = FindWindowExW(nullptr, tips, TOOLTIPS_CLASSW, nullptr);
  }
  return tips;
}

void Win32Driver::ExpectCaptionsFit() {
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

const std::vector<HWND>& Win32Driver::LiveRegionEvents() {
  Pump();
  return g_live_regions;
}

std::string Win32Driver::Title() {
  wchar_t title[64] = {};
  GetWindowTextW(form_->window(), title, 64);
  return Narrow(title);
}

Rect Win32Driver::ClientSize() {
  RECT client{};
  GetClientRect(form_->window(), &client);
  return {0, 0, client.right, client.bottom};
}

Rect Win32Driver::RectOf(Control control) {
  RECT rect{};
  GetWindowRect(Handle(control), &rect);
  MapWindowPoints(nullptr, form_->window(), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

int Win32Driver::FontHeight(Control control) { return -FontOf(Handle(control)).lfHeight; }

bool Win32Driver::IsBold(Control control) { return FontOf(Handle(control)).lfWeight >= FW_BOLD; }

bool Win32Driver::HasBorder(Control control) {
  return (GetWindowLongW(Handle(control), GWL_STYLE) & WS_BORDER) != 0;
}

bool Win32Driver::IsDefaultButton(Control control) {
  return (GetWindowLongW(Handle(control), GWL_STYLE) & BS_DEFPUSHBUTTON) != 0;
}

std::vector<std::string> Win32Driver::Items(Control list) {
  std::vector<std::string> items;
  const LRESULT count = SendMessageW(Handle(list), CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(Handle(list), CB_GETLBTEXTLEN, i, 0)),
                      L'\0');
    std::vector<wchar_t> buffer(text.size() + 1);
    SendMessageW(Handle(list), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buffer.data()));
    items.push_back(Narrow(buffer.data()));
  }
  return items;
}

int Win32Driver::Selected(Control list) {
  return static_cast<int>(SendMessageW(Handle(list), CB_GETCURSEL, 0, 0));
}

std::string Win32Driver::EntryText(Control entry) {
  HWND edit = EditOf(entry);
  std::vector<wchar_t> text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1);
  GetWindowTextW(edit, text.data(), static_cast<int>(text.size()));
  return Narrow(text.data());
}

std::optional<Control> Win32Driver::Focus() {
  HWND focus = GetFocus();
  if (focus == nullptr) return std::nullopt;
  for (std::size_t i = 0; i < static_cast<std::size_t>(Control::Count); ++i) {
    if (focus == Handle(Control(i)) || GetParent(focus) == Handle(Control(i))) return Control(i);
  }
  return std::nullopt;
}

std::string Win32Driver::ToolTip(Control control) {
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

std::string Win32Driver::DrawnText(Control label) {
  return Narrow(form_->ShownText(window::Id(label)));
}

conversions::Rgb Win32Driver::ForeColor(Control label) {
  return ToRgb(form_->ForeColor(window::Id(label)));
}

Image Win32Driver::Grab(Control control) {
  RedrawWindow(form_->window(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
  Pump();
  HWND hwnd = Handle(control);
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  Image grab{rect.right - rect.left, rect.bottom - rect.top, 1, {}};
  HDC dc = GetWindowDC(hwnd);
  for (int y = 0; y < grab.height; ++y) {
    for (int x = 0; x < grab.width; ++x) grab.pixels.push_back(ToRgb(GetPixel(dc, x, y)));
  }
  ReleaseDC(hwnd, dc);
  return grab;
}

void Win32Driver::TypeInto(Control entry, const std::string& text) {
  HWND edit = EditOf(entry);
  ::SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  if (text.empty()) SendMessageW(edit, WM_CLEAR, 0, 0);
  Type(text);
}

void Win32Driver::Type(const std::string& text) {
  HWND target = GetFocus();
  for (wchar_t c : Widen(text)) PostMessageW(target, WM_CHAR, c, 1);
  Pump();
}

void Win32Driver::Paste(Control entry, const std::string& text) {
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
  HWND edit = EditOf(entry);
  ::SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, WM_PASTE, 0, 0);
  Pump();
}

void Win32Driver::PressVirtualKey(UINT key, LPARAM extended) {
  HWND target = GetFocus();
  PostMessageW(target, WM_KEYDOWN, key, 1 | extended);
  PostMessageW(target, WM_KEYUP, key, 0xC0000001 | extended);
  Pump();
}

void Win32Driver::Press(Key key) {
  switch (key) {
    case Key::Tab:
      return PressVirtualKey(VK_TAB);
    case Key::BackTab: {
      // Shift held down, as IsDialogMessage asks the keyboard's state.
      BYTE state[256] = {};
      GetKeyboardState(state);
      const BYTE shift = state[VK_SHIFT];
      state[VK_SHIFT] |= 0x80;
      SetKeyboardState(state);
      PressVirtualKey(VK_TAB);
      state[VK_SHIFT] = shift;
      SetKeyboardState(state);
      return;
    }
    case Key::Down:
      return PressVirtualKey(VK_DOWN, 1 << 24);
    case Key::Return:
    case Key::Enter: {
      // The keypad's Enter is the extended form of the key; each gives a
      // carriage return as its character.
      HWND target = GetFocus();
      PressVirtualKey(VK_RETURN, key == Key::Enter ? 1 << 24 : 0);
      PostMessageW(target, WM_CHAR, L'\r', 1);
      Pump();
      return;
    }
    case Key::Space:
      return PressVirtualKey(VK_SPACE);
    case Key::F4:
      return PressVirtualKey(VK_F4);
  }
}

void Win32Driver::Click(Control control) {
  if (control == Control::Command1) {
    SendMessageW(Handle(control), BM_CLICK, 0, 0);
    Pump();
    return;
  }
  // The window the mouse would reach at the middle of the control: labels
  // and frames let it through to what is under them.
  RECT rect{};
  GetWindowRect(Handle(control), &rect);
  POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  HWND target = WindowFromPoint(point);
  ASSERT_NE(target, nullptr);
  ScreenToClient(target, &point);
  const LPARAM where = MAKELPARAM(point.x, point.y);
  PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, where);
  PostMessageW(target, WM_LBUTTONUP, 0, where);
  Pump();
}

void Win32Driver::SetFocus(Control control) {
  ::SetFocus(EditOf(control));
  Pump();
}

void Win32Driver::Pick(Control list, int index) {
  SetFocus(list);
  Press(Key::F4);
  EXPECT_TRUE(SendMessageW(Handle(list), CB_GETDROPPEDSTATE, 0, 0)) << "the list did not open";
  for (int i = 0; i < 40 && Selected(list) != index; ++i) Press(Key::Down);
  PressVirtualKey(VK_RETURN);
  EXPECT_FALSE(SendMessageW(Handle(list), CB_GETDROPPEDSTATE, 0, 0)) << "the list stayed open";
}

int Win32Driver::ErrorBoxesAnswered() {
  if (!options_.show_error_boxes) ADD_FAILURE() << "error boxes are not shown";
  return g_boxes_answered;
}

void Win32Driver::SwitchAwayAndBack() {
  HWND other = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  SetActiveWindow(other);
  Pump();
  EXPECT_EQ(GetActiveWindow(), other);
  SetActiveWindow(form_->window());
  Pump();
  EXPECT_EQ(GetActiveWindow(), form_->window());
  DestroyWindow(other);
  Pump();
}

std::unique_ptr<WindowDriver> MakeDriver(const DriverOptions& options) {
  return std::make_unique<Win32Driver>(options);
}

}  // namespace conformance
