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

// The DPI of the monitor a window stands on, where the system knows it
// (Windows 10 1607 and later); before that every monitor has the system's.
int WindowDpi(HWND hwnd, int fallback) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto get_dpi = reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  const int dpi = get_dpi != nullptr ? static_cast<int>(get_dpi(hwnd)) : 0;
  return dpi > 0 ? dpi : fallback;
}

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool HasFace(const std::wstring& face, BYTE charset) {
  LOGFONTW wanted{};
  wanted.lfCharSet = charset;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// The face a font is drawn with: the one asked for where the system has it
// in the character set asked for; otherwise the faces made to stand in for
// it with that character set, before the system picks any other (often
// a much wider one, and the captions would wrap).
std::wstring FaceFor(const FontDefinition& font) {
  const BYTE charset = static_cast<BYTE>(font.charset);
  std::wstring face = Widen(font.face);
  if (face != L"MS Sans Serif" || HasFace(face, charset)) return face;
  for (const wchar_t* stand_in : {L"Microsoft Sans Serif", L"Tahoma"}) {
    if (HasFace(stand_in, charset)) return stand_in;
  }
  return face;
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
  window_ = CreateWindowExW(0, kWindowClass, Widen(definition.caption).c_str(), style,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                            nullptr, instance, nullptr);
  if (window_ == nullptr) throw std::runtime_error("cannot create the window");
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Form::WindowProc));
  // Aware of each monitor's DPI, the window takes that of the monitor it
  // opens on.
  dpi_ = WindowDpi(window_, dpi_);

  CreateControls();
  Scale();
  RECT where{};
  GetWindowRect(window_, &where);
  SizeToClient(where.left, where.top);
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

int Win32Form::BoxInset() const { return std::max(1, dpi_ / 96); }

void Win32Form::Scale() {
  std::vector<HFONT> old_fonts = std::move(fonts_);
  fonts_.clear();
  HFONT form_font = FontFor(definition_.font);
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(form_font), FALSE);
  for (std::size_t index = 0; index < definition_.controls.size(); ++index) {
    const ControlDefinition& c = definition_.controls[index];
    int left = c.rect.left;
    int top = c.rect.top;
    if (c.container) {
      // Inside a frame: placed relative to it, as children of the window.
      const ControlDefinition& frame = definition_.controls.at(c.container->index);
      left += frame.rect.left;
      top += frame.rect.top;
    }
    int height = Pixels(c.rect.height);
    // The edit field of a combo follows its font; this is its open list.
    if (c.kind == ControlKind::ComboBox) height += MulDiv(kDropDownListHeight, dpi_, 96);
    HWND hwnd = controls_[index];
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(c.font ? FontFor(*c.font) : form_font),
                 FALSE);
    SetWindowPos(hwnd, nullptr, Pixels(left), Pixels(top), Pixels(c.rect.width), height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  SendMessageW(tool_tip_, TTM_SETMAXTIPWIDTH, 0, Pixels(6000));  // several lines
  for (HFONT font : old_fonts) DeleteObject(font);
}

void Win32Form::SizeToClient(int left, int top) {
  // What the frame and title take, measured on the window as it is.
  RECT outer{};
  RECT client{};
  GetWindowRect(window_, &outer);
  GetClientRect(window_, &client);
  const int frame_width = (outer.right - outer.left) - client.right;
  const int frame_height = (outer.bottom - outer.top) - client.bottom;
  SetWindowPos(window_, nullptr, left, top, Pixels(definition_.client_width) + frame_width,
               Pixels(definition_.client_height) + frame_height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form::ChangeDpi(int dpi, const RECT& suggested) {
  if (dpi <= 0) return;
  dpi_ = dpi;
  Scale();
  // The title bar scales with the DPI too: size the window at the suggested
  // place, then once more to the client size now that its frame is known.
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  SizeToClient(suggested.left, suggested.top);
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HFONT Win32Form::FontFor(const FontDefinition& font) {
  LOGFONTW log{};
  log.lfHeight = -MulDiv(static_cast<int>(std::lround(font.points * 100)), dpi_, 7200);
  log.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  log.lfCharSet = static_cast<BYTE>(font.charset);
  log.lfQuality = DEFAULT_QUALITY;
  const std::wstring face = FaceFor(font);
  face.copy(log.lfFaceName, LF_FACESIZE - 1);
  HFONT handle = CreateFontIndirectW(&log);
  fonts_.push_back(handle);
  return handle;
}

void Win32Form::CreateControls() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  // Focusable controls are created in tab order, which IsDialogMessage
  // follows; the others after them. Scale places them and gives the fonts.
  std::vector<std::size_t> order(definition_.controls.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return definition_.controls[a].tab_index < definition_.controls[b].tab_index;
  });

  controls_.assign(definition_.controls.size(), nullptr);
  for (std::size_t index : order) {
    const ControlDefinition& c = definition_.controls[index];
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
    HWND hwnd = CreateWindowExW(ex_style, window_class, Widen(c.caption).c_str(), style, 0, 0, 0, 0,
                                window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                instance, nullptr);
    if (hwnd == nullptr) throw std::runtime_error("cannot create a control");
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
    case WM_DPICHANGED:
      // Moved to a monitor of another DPI, or its DPI changed: the new DPI
      // in both halves of wparam, and where the system suggests the window.
      ChangeDpi(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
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
  // A pixel of room on both sides, so that no ink touches the border.
  const int room = client.right - 2 * BoxInset();
  if (width_of(text) <= room) return text;
  // The longest start of the caption that fits with the ellipsis after it.
  std::wstring shown = text;
  while (!shown.empty()) {
    shown.pop_back();
    if (width_of(shown + L"\u2026") <= room) break;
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
  rect.left += BoxInset();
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
  fore_colors_[id.index] = ToColorRef(color);
  InvalidateRect(control(id), nullptr, TRUE);
}

COLORREF Win32Form::ForeColor(ControlId id) const {
  const auto it = fore_colors_.find(id.index);
  return it == fore_colors_.end() ? GetSysColor(COLOR_WINDOWTEXT) : it->second;
}

}  // namespace runtime::win32
