#include "runtime/win32/win32_form.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "runtime/win32/win32_text.h"

namespace runtime::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"DremolanForm";
// Control ids start above IDOK and IDCANCEL, which IsDialogMessage sends for
// Enter and Escape.
constexpr int kFirstControlId = 100;
// The list part of a drop-down combo, below its edit field.
constexpr int kDropDownListHeight = 200;
constexpr UINT_PTR kFrameSubclass = 1;

struct FrameLines {
  const Win32Form* form;
  std::vector<LineDefinition> lines;
};

// Paints the lines that stand on a frame over its own drawing.
LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                           DWORD_PTR data) {
  if (message == WM_NCDESTROY) {
    delete reinterpret_cast<FrameLines*>(data);
    RemoveWindowSubclass(hwnd, FrameProc, kFrameSubclass);
    return DefSubclassProc(hwnd, message, wparam, lparam);
  }
  const LRESULT result = DefSubclassProc(hwnd, message, wparam, lparam);
  if (message == WM_PAINT) {
    const auto* frame = reinterpret_cast<const FrameLines*>(data);
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
    for (const LineDefinition& line : frame->lines) {
      MoveToEx(dc, frame->form->Pixels(line.x1), frame->form->Pixels(line.y1), nullptr);
      LineTo(dc, frame->form->Pixels(line.x2), frame->form->Pixels(line.y2));
    }
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
  }
  return result;
}

bool IsBoxLabel(const ControlDefinition& c) {
  return c.kind == ControlKind::Label && (c.border == Border::FixedSingle || c.back_color);
}

COLORREF ToColorRef(Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

void RegisterWindowClass(HINSTANCE instance) {
  static const bool registered = [instance] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = DefWindowProcW;  // replaced per window below
    window_class.hInstance = instance;
    window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    window_class.hIconSm = window_class.hIcon;
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window_class.lpszClassName = kWindowClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  if (!registered) throw std::runtime_error("cannot register the window class");
}

}  // namespace

Win32Form::Win32Form(const FormDefinition& definition, FormEvents events, ErrorReporter report)
    : definition_(definition), events_(std::move(events)), report_(std::move(report)) {
  // Dynamic annotation, by which a label's description reaches assistive
  // technology, is a COM service of the system.
  com_initialized_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  INITCOMMONCONTROLSEX common{sizeof common, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterWindowClass(instance);

  wchar_t separator[8] = L".";
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 0) {
    decimal_separator_ = Narrow(separator);
  } else {
    decimal_separator_ = ".";
  }

  HDC screen = GetDC(nullptr);
  dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);

  // Fixed size: nothing lays the controls out.
  // No WS_CLIPCHILDREN: the window paints the inside of its frames, which
  // draw only their border and title.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{0, 0, Pixels(definition.client_width), Pixels(definition.client_height)};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  window_ = CreateWindowExW(0, kWindowClass, Widen(definition.caption).c_str(), style,
                            CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                            frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  if (window_ == nullptr) throw std::runtime_error("cannot create the window");
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Form::WindowProc));
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(definition.font)), FALSE);

  CreateControls();
  if (!report_) {
    report_ = [this](const UncaughtError& error) {
      MessageBoxW(window_, Widen(error.message).c_str(), Widen(definition_.caption).c_str(),
                  MB_OK | MB_ICONERROR);
    };
  }
}

Win32Form::~Win32Form() {
  if (window_ != nullptr && IsWindow(window_)) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  if (tool_tip_ != nullptr && IsWindow(tool_tip_)) DestroyWindow(tool_tip_);
  for (HFONT font : fonts_) DeleteObject(font);
  for (const auto& brush : back_brushes_) DeleteObject(brush.second);
  if (accessibility_ != nullptr) accessibility_->Release();
  if (com_initialized_) CoUninitialize();
}

int Win32Form::Pixels(int twips) const { return MulDiv(twips, dpi_, 1440); }

HFONT Win32Form::FontFor(const FontDefinition& font) {
  LOGFONTW log{};
  log.lfHeight = -MulDiv(static_cast<int>(std::lround(font.points * 100)), dpi_, 7200);
  log.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  log.lfCharSet = static_cast<BYTE>(font.charset);
  log.lfQuality = DEFAULT_QUALITY;
  const std::wstring face = Widen(font.face);
  face.copy(log.lfFaceName, LF_FACESIZE - 1);
  HFONT handle = CreateFontIndirectW(&log);
  fonts_.push_back(handle);
  return handle;
}

void Win32Form::CreateControls() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  HFONT form_font = FontFor(definition_.font);
  // Focusable controls are created in tab order, which IsDialogMessage
  // follows; the others after them.
  std::vector<std::size_t> order(definition_.controls.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return definition_.controls[a].tab_index < definition_.controls[b].tab_index;
  });

  controls_.assign(definition_.controls.size(), nullptr);
  for (std::size_t index : order) {
    const ControlDefinition& c = definition_.controls[index];
    int left = Pixels(c.rect.left);
    int top = Pixels(c.rect.top);
    if (c.container) {
      // Inside a frame: placed relative to it, as children of the window.
      const ControlDefinition& frame = definition_.controls.at(c.container->index);
      left = Pixels(frame.rect.left + c.rect.left);
      top = Pixels(frame.rect.top + c.rect.top);
    }
    int width = Pixels(c.rect.width);
    int height = Pixels(c.rect.height);
    const wchar_t* window_class = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD ex_style = 0;
    switch (c.kind) {
      case ControlKind::TextBox:
        window_class = L"EDIT";
        style |= WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT;
        ex_style = WS_EX_CLIENTEDGE;
        break;
      case ControlKind::ComboBox:
        window_class = L"COMBOBOX";
        style |= WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL |
                 (c.combo_style == ComboStyle::DropDown ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
        height += kDropDownListHeight;  // the edit field's height follows the font
        break;
      case ControlKind::Label:
        if (IsBoxLabel(c)) {
          // Drawn by the window: its own background, and a caption elided
          // rather than cut. It may get a tool tip later.
          style |= SS_OWNERDRAW | SS_NOTIFY;
        } else {
          style |= SS_NOPREFIX | (c.tool_tip.empty() ? 0 : SS_NOTIFY) |
                   (c.alignment == Alignment::Right    ? SS_RIGHT
                    : c.alignment == Alignment::Center ? SS_CENTER
                                                       : SS_LEFT);
        }
        // The system draws this border in its frame colour, whatever the
        // text colour.
        if (c.border == Border::FixedSingle) style |= WS_BORDER;
        break;
      case ControlKind::Frame:
        window_class = L"BUTTON";
        style |= BS_GROUPBOX;
        break;
      case ControlKind::CommandButton:
        window_class = L"BUTTON";
        style |= WS_TABSTOP | BS_PUSHBUTTON;  // never the default button
        break;
    }
    const int id = kFirstControlId + static_cast<int>(index);
    HWND hwnd = CreateWindowExW(ex_style, window_class, Widen(c.caption).c_str(), style, left, top,
                                width, height, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                instance, nullptr);
    if (hwnd == nullptr) throw std::runtime_error("cannot create a control");
    SendMessageW(hwnd, WM_SETFONT,
                 reinterpret_cast<WPARAM>(c.font ? FontFor(*c.font) : form_font), FALSE);
    if (c.back_color) back_brushes_[index] = CreateSolidBrush(ToColorRef(*c.back_color));
    controls_[index] = hwnd;
  }

  for (std::size_t index = 0; index < definition_.controls.size(); ++index) {
    const ControlDefinition& c = definition_.controls[index];
    if (c.kind != ControlKind::Frame) continue;
    // Beneath the controls placed on it.
    SetWindowPos(controls_[index], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    auto* lines = new FrameLines{this, {}};
    for (const LineDefinition& line : definition_.lines) {
      if (line.container.index == index) lines->lines.push_back(line);
    }
    SetWindowSubclass(controls_[index], FrameProc, kFrameSubclass, reinterpret_cast<DWORD_PTR>(lines));
  }

  tool_tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_,
                              nullptr, instance, nullptr);
  SendMessageW(tool_tip_, TTM_SETMAXTIPWIDTH, 0, Pixels(6000));  // several lines
  for (std::size_t index = 0; index < definition_.controls.size(); ++index) {
    const ControlDefinition& c = definition_.controls[index];
    if (c.tool_tip.empty()) continue;
    tool_tips_.push_back(Widen(c.tool_tip));
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(controls_[index]);
    tool.lpszText = tool_tips_.back().data();
    SendMessageW(tool_tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void Win32Form::Start() {
  if (!loaded_) {
    loaded_ = true;
    Raise(events_.load);
  }
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  // The first focusable control in tab order.
  HWND first = GetNextDlgTabItem(window_, nullptr, FALSE);
  if (first != nullptr) SetFocus(first);
}

void Win32Form::Raise(const EventHandler& handler) {
  RaiseEvent(handler, *this, definition_.error_messages, report_);
}

LRESULT CALLBACK Win32Form::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* form = reinterpret_cast<Win32Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  try {
    return form->Handle(message, wparam, lparam);
  } catch (...) {
    // Nothing may leave a window procedure.
    form->report_({std::nullopt, std::string(form->definition_.error_messages.unexpected)});
    return 0;
  }
}

LRESULT Win32Form::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      if (HIWORD(wparam) == BN_CLICKED && id >= kFirstControlId) {
        const ControlId control{static_cast<std::size_t>(id - kFirstControlId)};
        for (const ClickHandler& click : events_.clicks) {
          if (click.control == control) Raise(click.handler);
        }
      }
      // IDOK and IDCANCEL, from Enter and Escape in an entry, do nothing.
      return 0;
    }
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      HWND hwnd = reinterpret_cast<HWND>(lparam);
      const auto it = std::find(controls_.begin(), controls_.end(), hwnd);
      if (it != controls_.end()) {
        const std::size_t index = static_cast<std::size_t>(it - controls_.begin());
        const auto color = fore_colors_.find(index);
        if (color != fore_colors_.end()) SetTextColor(dc, color->second);
        const auto back = back_brushes_.find(index);
        if (back != back_brushes_.end()) {
          SetBkColor(dc, ToColorRef(*definition_.controls[index].back_color));
          return reinterpret_cast<LRESULT>(back->second);
        }
      }
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item->CtlType != ODT_STATIC || item->CtlID < kFirstControlId) {
        return DefWindowProcW(window_, message, wparam, lparam);
      }
      DrawBoxLabel(ControlId{item->CtlID - kFirstControlId}, item->hDC, item->rcItem);
      return TRUE;
    }
    case WM_CLOSE:
      DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      closed_ = true;
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window_, message, wparam, lparam);
  }
}

bool Win32Form::Dispatch(MSG& message) {
  if (message.message == WM_QUIT) {
    closed_ = true;
    return false;
  }
  if (!IsDialogMessageW(window_, &message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

bool Win32Form::PumpMessages() {
  MSG message;
  while (!closed_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) Dispatch(message);
  return !closed_;
}

int Win32Form::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
  return 0;
}

std::string Win32Form::Text(ControlId id) const {
  HWND hwnd = control(id);
  const int length = GetWindowTextLengthW(hwnd);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(copied, 0)));
  return Narrow(text);
}

void Win32Form::AddItem(ControlId id, std::string_view item) {
  if (definition_.controls.at(id.index).kind != ControlKind::ComboBox) {
    throw std::logic_error("AddItem on a control that is no combo box");
  }
  // An unsorted combo appends; its edit field and selection stay.
  const std::wstring text = Widen(item);
  SendMessageW(control(id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Win32Form::SetCaption(ControlId id, std::string_view caption) {
  SetWindowTextW(control(id), Widen(caption).c_str());
  InvalidateRect(control(id), nullptr, TRUE);
}

std::wstring Win32Form::ShownText(ControlId id, HDC dc) const {
  const std::wstring text = Widen(Text(id));
  RECT client{};
  GetClientRect(control(id), &client);
  auto width_of = [dc](const std::wstring& s) {
    SIZE size{};
    GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &size);
    return size.cx;
  };
  if (width_of(text) <= client.right) return text;
  // The longest start of the caption that fits with the ellipsis after it.
  std::wstring shown = text;
  while (!shown.empty()) {
    shown.pop_back();
    if (width_of(shown + L"\u2026") <= client.right) break;
  }
  return shown + L"\u2026";
}

std::wstring Win32Form::ShownText(ControlId id) const {
  HWND hwnd = control(id);
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
  std::wstring shown = ShownText(id, dc);
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return shown;
}

void Win32Form::DrawBoxLabel(ControlId id, HDC dc, RECT rect) const {
  const auto back = back_brushes_.find(id.index);
  FillRect(dc, &rect, back != back_brushes_.end() ? back->second : GetSysColorBrush(COLOR_BTNFACE));
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control(id), WM_GETFONT, 0, 0)));
  SetTextColor(dc, ForeColor(id));
  SetBkMode(dc, TRANSPARENT);
  std::wstring shown = ShownText(id, dc);
  DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &rect,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
}

void Win32Form::SetDescription(ControlId id, std::string_view description) {
  HWND hwnd = control(id);
  const bool new_tool = descriptions_.count(id.index) == 0;
  std::wstring& words = descriptions_[id.index];
  words = Widen(description);
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(hwnd);
  tool.lpszText = words.data();
  SendMessageW(tool_tip_, new_tool ? TTM_ADDTOOLW : TTM_UPDATETIPTEXTW, 0,
               reinterpret_cast<LPARAM>(&tool));
  // Screen readers read a static control's text as its name; the words go
  // into its description.
  if (accessibility_ == nullptr && com_initialized_) {
    CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                     reinterpret_cast<void**>(&accessibility_));
  }
  if (accessibility_ != nullptr) {
    accessibility_->SetHwndPropStr(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                   PROPID_ACC_DESCRIPTION, words.c_str());
  }
}

void Win32Form::SetForeColor(ControlId id, Rgb color) {
  fore_colors_[id.index] = RGB(color.red, color.green, color.blue);
  InvalidateRect(control(id), nullptr, TRUE);
}

COLORREF Win32Form::ForeColor(ControlId id) const {
  const auto it = fore_colors_.find(id.index);
  return it == fore_colors_.end() ? GetSysColor(COLOR_WINDOWTEXT) : it->second;
}

}  // namespace runtime::win32
