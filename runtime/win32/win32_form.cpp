#include "runtime/win32/win32_form.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/win32/win32_fonts.h"
#include "runtime/win32/win32_geometry.h"
#include "runtime/win32/win32_text.h"
#include "runtime/win32/win32_tool_tips.h"
#include "runtime/win32/win32_widgets.h"

namespace runtime::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"FormRuntimeWindow";
// The list part of a drop-down combo, below its edit field, in pixels at
// 96 dpi.
constexpr int kDropDownListHeight = 200;
// How wide a tool tip grows before it wraps, in twips.
constexpr int kToolTipWidth = 6000;

void RegisterWindowClass(HINSTANCE instance) {
  static const bool registered = [instance] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = DefWindowProcW;  // replaced per window below
    window_class.hInstance = instance;
    window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    // No small icon of its own: Windows takes the title bar's and the
    // taskbar's from the same icon resource, in the size it draws them
    // (the 16 px image at 96 dpi), rather than shrinking the large one.
    window_class.hIconSm = nullptr;
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window_class.lpszClassName = kWindowClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  if (!registered) throw std::runtime_error("cannot register the window class");
}

}  // namespace

Win32Form::Win32Form(const FormDefinition& definition, FormEvents events, ErrorReporter report)
    : FormBase(definition, std::move(events), std::move(report)) {
  INITCOMMONCONTROLSEX common{sizeof common, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common);
  RegisterWindowClass(GetModuleHandleW(nullptr));
  decimal_separator_ = UserDecimalSeparator();
  dpi_ = ScreenDpi();
  CreateWindowOfForm();
  controls_.assign(definition.controls.size(), Control{});
  Build();
  FinishControls();
  Scale();
  RECT where{};
  GetWindowRect(window_, &where);
  SizeToClient(where.left, where.top);
}

void Win32Form::CreateWindowOfForm() {
  // Fixed size: nothing lays the controls out.
  // No WS_CLIPCHILDREN: the window paints the inside of its frames, which
  // draw only their border and title.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  window_ = CreateWindowExW(0, kWindowClass, Widen(definition().caption).c_str(), style,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) throw std::runtime_error("cannot create the window");
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Form::WindowProc));
  // Aware of each monitor's DPI, the window takes that of the monitor it
  // opens on.
  dpi_ = WindowDpi(window_, dpi_);
}

Win32Form::~Win32Form() {
  if (window_ != nullptr && IsWindow(window_)) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  if (tool_tips_ != nullptr && IsWindow(tool_tips_)) DestroyWindow(tool_tips_);
  for (const Control& c : controls_) {
    if (c.font != nullptr) DeleteObject(c.font);
    if (c.back_brush != nullptr) DeleteObject(c.back_brush);
  }
  if (form_font_ != nullptr) DeleteObject(form_font_);
}

std::vector<std::string_view> Win32Form::StandIns(const FontDefinition& font) const {
  return StandInsFor(definition(), font.face);
}

int Win32Form::Pixels(int twips) const { return win32::Pixels(twips, dpi_); }

void Win32Form::Scale() {
  // The new fonts go in before the old ones are deleted.
  HFONT old_form_font = std::exchange(
      form_font_, CreateFontFor(definition().font, StandIns(definition().font), dpi_));
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(form_font_), FALSE);
  std::vector<HFONT> old_fonts{old_form_font};
  for (std::size_t index = 0; index < controls_.size(); ++index) {
    const ControlDefinition& c = definition().controls[index];
    Control& made = controls_[index];
    if (c.font)
      old_fonts.push_back(
          std::exchange(made.font, CreateFontFor(*c.font, StandIns(*c.font), dpi_)));
    SendMessageW(made.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(c.font ? made.font : form_font_),
                 FALSE);
    // Every control is a child of the window, placed through the frames it
    // stands in. The edit field of a combo follows its font; the extra
    // height is its open list.
    const int list = c.kind == ControlKind::ComboBox ? ScaledPixels(kDropDownListHeight, dpi_) : 0;
    Place(made.hwnd, RectOnForm(definition(), ControlId{index}), dpi_, list);
  }
  SetToolTipWidth(tool_tips_, Pixels(kToolTipWidth));  // several lines
  for (HFONT font : old_fonts) {
    if (font != nullptr) DeleteObject(font);
  }
}

void Win32Form::SizeToClient(int left, int top) {
  win32::SizeToClient(window_, left, top, Pixels(definition().client_width),
                      Pixels(definition().client_height));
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

void Win32Form::CreateControl(ControlId id) {
  // Focusable controls are made in creation order, each entry just after
  // the label that names it, by which Windows names the entry, and just
  // before its unit. Scale places them and gives the fonts.
  const ControlDefinition& c = definition().controls[id.index];
  const ControlClass made = ClassFor(c);
  const int control_id = kFirstControlId + static_cast<int>(id.index);
  HWND hwnd =
      CreateWindowExW(made.ex_style, made.name, Widen(c.caption).c_str(), made.style, 0, 0, 0, 0,
                      window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id)),
                      GetModuleHandleW(nullptr), nullptr);
  if (hwnd == nullptr) throw std::runtime_error("cannot create a control");
  controls_[id.index].hwnd = hwnd;
  // An entry keeps whatever is typed or pasted into it, however long: an
  // edit field, a combo's too, takes no more than 32,767 characters (Wine's
  // 30,000) unless told that it has no limit, and the rest would go unread.
  if (c.kind == ControlKind::TextBox) SendMessageW(hwnd, EM_LIMITTEXT, 0, 0);
  if (c.kind == ControlKind::ComboBox && c.combo_style == ComboStyle::DropDown) {
    SendMessageW(hwnd, CB_LIMITTEXT, 0, 0);
  }
  if (c.back_color) controls_[id.index].back_brush = CreateSolidBrush(ToColorRef(*c.back_color));
}

void Win32Form::NameEntry(ControlId, ControlId) {}

void Win32Form::DescribeUnit(ControlId entry, std::string_view unit) {
  units_.emplace_back(entry, Widen(unit));
}

void Win32Form::DrawLines(ControlId container, std::vector<LineDefinition> lines) {
  if (IsContainer(definition().controls[container.index].kind)) {
    DrawLinesOnFrame(control(container), std::move(lines), dpi_);
  }
}

void Win32Form::SetTabOrder(const std::vector<ControlId>& order) {
  // Each control that takes the focus goes, with the labels made with it,
  // after the one before it in the focus order; where the creation order
  // has them so already, nothing moves.
  HWND after = HWND_TOP;
  for (ControlId id : order) {
    for (ControlId made : MadeTogether(definition(), id)) {
      HWND hwnd = control(made);
      if (GetWindow(hwnd, GW_HWNDPREV) != (after == HWND_TOP ? nullptr : after)) {
        SetWindowPos(hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      }
      after = hwnd;
    }
  }
}

void Win32Form::FinishControls() {
  for (std::size_t index = 0; index < controls_.size(); ++index) {
    if (!IsContainer(definition().controls[index].kind)) continue;
    // A frame lies beneath the controls placed on it.
    SetWindowPos(controls_[index].hwnd, HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  tool_tips_ = CreateToolTips(window_);
  for (std::size_t index = 0; index < controls_.size(); ++index) {
    const std::string_view tip = definition().controls[index].tool_tip;
    if (!tip.empty()) SetToolTipText(ControlId{index}, Widen(tip));
  }
}

void Win32Form::SetToolTipText(ControlId id, std::wstring text) {
  Control& made = controls_.at(id.index);
  made.tool_tip = std::move(text);
  SetToolTip(tool_tips_, window_, made.hwnd, made.tool_tip.c_str(), made.has_tool_tip);
  made.has_tool_tip = true;
}

void Win32Form::Show(std::optional<ControlId> first) {
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  // After the first frame, which need not wait for COM, and before the
  // focus is told to assistive technology. A combo's edit field is what
  // takes the focus.
  for (const auto& [entry, unit] : units_) {
    annotations_.Describe(control(entry), unit.c_str());
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof combo;
    if (GetComboBoxInfo(control(entry), &combo) && combo.hwndItem != nullptr) {
      annotations_.Describe(combo.hwndItem, unit.c_str());
    }
  }
  units_.clear();
  if (first) SetFocus(control(*first));
}

void Win32Form::ShowError(const UncaughtError& error) {
  // Back where it was once the box is closed (Hesapla, for a failed
  // calculation), whatever order the box's activations came in.
  KeepFocus();
  MessageBoxW(window_, Widen(error.message).c_str(), Widen(definition().caption).c_str(),
              MB_OK | MB_ICONERROR);
  RestoreFocus();
}

std::string Win32Form::ControlText(ControlId id) const {
  HWND hwnd = control(id);
  const int length = GetWindowTextLengthW(hwnd);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(copied, 0)));
  return Narrow(text);
}

void Win32Form::AppendItem(ControlId id, std::string_view item) {
  // An unsorted combo appends; its edit field and selection stay.
  const std::wstring text = Widen(item);
  SendMessageW(control(id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Win32Form::ShowCaption(ControlId id, std::string_view caption) {
  SetWindowTextW(control(id), Widen(caption).c_str());
  InvalidateRect(control(id), nullptr, TRUE);
}

std::wstring Win32Form::ShownText(ControlId id) const {
  return win32::ShownText(control(id), BoxInset(dpi_));
}

void Win32Form::ShowDescription(ControlId id, std::string_view description) {
  SetToolTipText(id, Widen(description));
  annotations_.Describe(control(id), controls_[id.index].tool_tip.c_str());
}

void Win32Form::Speak(std::string_view words) {
  // The live-region pattern: the words as the output's name, then the
  // event, on which a screen reader reads that name wherever the focus is.
  const std::wstring text = Widen(words);
  for (std::size_t index = 0; index < controls_.size(); ++index) {
    if (!definition().controls[index].output) continue;
    annotations_.NameLiveRegion(controls_[index].hwnd, text.c_str());
    RaiseLiveRegionChanged(controls_[index].hwnd);
  }
}

void Win32Form::ShowForeColor(ControlId id, conversions::Rgb color) {
  controls_.at(id.index).fore_color = ToColorRef(color);
  InvalidateRect(control(id), nullptr, TRUE);
}

COLORREF Win32Form::ForeColor(ControlId id) const {
  const std::optional<COLORREF> color = controls_.at(id.index).fore_color;
  return color ? *color : GetSysColor(COLOR_WINDOWTEXT);
}

}  // namespace runtime::win32
