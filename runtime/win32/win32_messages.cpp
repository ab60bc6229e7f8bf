// The window's messages: the window procedure, the colours and drawing of
// labels, clicks, the focus kept through a deactivation, and the message
// loop that tests pump by hand.

#include <algorithm>
#include <string>

#include "runtime/win32/win32_form.h"
#include "runtime/win32/win32_widgets.h"

namespace runtime::win32 {

LRESULT CALLBACK Win32Form::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* form = reinterpret_cast<Win32Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  try {
    return form->Handle(message, wparam, lparam);
  } catch (...) {
    // Nothing may leave a window procedure.
    form->ReportUnexpected();
    return 0;
  }
}

LRESULT Win32Form::ColorStatic(HDC dc, HWND hwnd) const {
  const auto it = std::find_if(controls_.begin(), controls_.end(),
                               [hwnd](const Control& c) { return c.hwnd == hwnd; });
  if (it != controls_.end()) {
    if (it->fore_color) SetTextColor(dc, *it->fore_color);
    if (it->back_brush != nullptr) {
      const std::size_t index = static_cast<std::size_t>(it - controls_.begin());
      SetBkColor(dc, ToColorRef(*definition().controls[index].back_color));
      return reinterpret_cast<LRESULT>(it->back_brush);
    }
  }
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

LRESULT Win32Form::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      if (HIWORD(wparam) == BN_CLICKED && id >= kFirstControlId) {
        Click(ControlId{static_cast<std::size_t>(id - kFirstControlId)});
      }
      // IDOK and IDCANCEL, from Enter and Escape in an entry, do nothing.
      return 0;
    }
    case WM_CTLCOLORSTATIC:
      return ColorStatic(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item->CtlType != ODT_STATIC || item->CtlID < kFirstControlId) {
        return DefWindowProcW(window_, message, wparam, lparam);
      }
      const ControlId id{item->CtlID - kFirstControlId};
      HBRUSH back = controls_.at(id.index).back_brush;
      DrawBoxLabel(item->hwndItem, item->hDC, item->rcItem,
                   {back != nullptr ? back : GetSysColorBrush(COLOR_BTNFACE), ForeColor(id),
                    BoxInset(dpi_)});
      return TRUE;
    }
    case WM_DPICHANGED:
      // Moved to a monitor of another DPI, or its DPI changed: the new DPI
      // in both halves of wparam, and where the system suggests the window.
      ChangeDpi(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_ACTIVATE:
      // DefWindowProc would give the focus to the window itself, where no
      // key reaches a control.
      if (LOWORD(wparam) == WA_INACTIVE) {
        KeepFocus();
      } else if (HIWORD(wparam) == 0 && RestoreFocus()) {
        return 0;
      }
      return DefWindowProcW(window_, message, wparam, lparam);
    case WM_SETFOCUS:
      // Restored from the taskbar, or given the focus by the system.
      RestoreFocus();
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

void Win32Form::KeepFocus() {
  HWND focus = GetFocus();
  if (focus != nullptr && IsChild(window_, focus)) kept_focus_ = focus;
}

bool Win32Form::RestoreFocus() {
  if (kept_focus_ == nullptr || !IsWindow(kept_focus_) || !IsChild(window_, kept_focus_)) {
    return false;
  }
  SetFocus(kept_focus_);
  return true;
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

}  // namespace runtime::win32
