#include "runtime/win32/win32_widgets.h"

#include <algorithm>
#include <utility>

#include "runtime/form_rules.h"
#include "runtime/win32/win32_geometry.h"

namespace runtime::win32 {
namespace {

// A frame with lines on it has a window procedure of ours in front of its
// own, which the frame keeps in this property with the lines. Plain
// subclassing, not comctl32's SetWindowSubclass: the comctl32 5.82 of an XP
// without the manifest's version 6 exports that by ordinal only.
constexpr wchar_t kFrameLinesProperty[] = L"Dremolan.FrameLines";

struct FrameLines {
  std::vector<LineDefinition> lines;
  const int* dpi;
  WNDPROC frame_proc;  // the frame's own
};

LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* frame = static_cast<FrameLines*>(GetPropW(hwnd, kFrameLinesProperty));
  if (frame == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  const WNDPROC frame_proc = frame->frame_proc;
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(frame_proc));
    RemovePropW(hwnd, kFrameLinesProperty);
    delete frame;
    return CallWindowProcW(frame_proc, hwnd, message, wparam, lparam);
  }
  const LRESULT result = CallWindowProcW(frame_proc, hwnd, message, wparam, lparam);
  if (message == WM_PAINT) {
    const int dpi = *frame->dpi;
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
    for (const LineDefinition& line : frame->lines) {
      MoveToEx(dc, Pixels(line.from.x, dpi), Pixels(line.from.y, dpi), nullptr);
      LineTo(dc, Pixels(line.to.x, dpi), Pixels(line.to.y, dpi));
    }
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
  }
  return result;
}

HFONT FontOf(HWND control) {
  return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

}  // namespace

ControlClass ClassFor(const ControlDefinition& c) {
  ControlClass made;
  made.style = WS_CHILD | WS_VISIBLE;
  switch (c.kind) {
    case ControlKind::TextBox:
      made.name = L"EDIT";
      made.style |= WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT;
      made.ex_style = WS_EX_CLIENTEDGE;
      break;
    case ControlKind::ComboBox:
      made.name = L"COMBOBOX";
      made.style |= WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL |
                    (c.combo_style == ComboStyle::DropDown ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
      break;
    case ControlKind::Label:
      // SS_OWNERDRAW and the alignment styles are values of one field, not separate bits, so a
      // label takes one or the other.
      if (IsBoxLabel(c)) {
        // Drawn by the window: its own background, and a caption elided
        // rather than cut. It may get a tool tip later.
        made.style |= SS_OWNERDRAW | SS_NOTIFY;
      } else {
        // Without SS_NOTIFY a static control lets the mouse through to its parent, and a tool tip
        // would not show.
        made.style |= SS_NOPREFIX | (c.tool_tip.empty() ? 0 : SS_NOTIFY) |
                      (c.alignment == Alignment::Right    ? SS_RIGHT
                       : c.alignment == Alignment::Center ? SS_CENTER
                                                          : SS_LEFT);
      }
      // The system draws this border in its frame colour, whatever the
      // text colour.
      if (c.border == Border::FixedSingle) made.style |= WS_BORDER;
      break;
    case ControlKind::Frame:
      made.name = L"BUTTON";
      made.style |= BS_GROUPBOX;
      break;
    case ControlKind::CommandButton:
      made.name = L"BUTTON";
      made.style |= WS_TABSTOP | BS_PUSHBUTTON;  // never the default button
      break;
  }
  return made;
}

// Whole pixels, rounded down but at least 1: one and a half times kReferenceDpi still gives 1,
// twice gives 2.
int BoxInset(int dpi) { return std::max(1, dpi / kReferenceDpi); }

std::wstring ElidedText(HDC dc, const std::wstring& text, int client_width, int inset) {
  auto width_of = [dc](const std::wstring& s) {
    SIZE size{};
    GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &size);
    return size.cx;
  };
  // Room on both sides, so that no ink touches the border.
  const int room = client_width - 2 * inset;
  if (width_of(text) <= room) return text;
  std::wstring shown = text;
  // Each round measures the text with the ellipsis on it. If not even one character fits, the
  // ellipsis alone remains, however narrow the box.
  while (!shown.empty()) {
    shown.pop_back();
    if (width_of(shown + L"\u2026") <= room) break;
  }
  return shown + L"\u2026";
}

namespace {

std::wstring TextOf(HWND control) {
  const int length = GetWindowTextLengthW(control);
  // One place more for the terminating null, which the resize drops; the count copied is 0 for an
  // empty text or a failure.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(control, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(copied, 0)));
  return text;
}

std::wstring ShownIn(HWND label, HDC dc, int inset) {
  RECT client{};
  GetClientRect(label, &client);
  return ElidedText(dc, TextOf(label), client.right, inset);
}

}  // namespace

std::wstring ShownText(HWND label, int inset) {
  HDC dc = GetDC(label);
  HGDIOBJ old = SelectObject(dc, FontOf(label));
  std::wstring shown = ShownIn(label, dc, inset);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  return shown;
}

void DrawBoxLabel(HWND label, HDC dc, RECT rect, const BoxLook& look) {
  // Filled before the inset moves rect.left, so the background reaches the border.
  FillRect(dc, &rect, look.background);
  HGDIOBJ old = SelectObject(dc, FontOf(label));
  SetTextColor(dc, look.text_color);
  SetBkMode(dc, TRANSPARENT);
  const std::wstring shown = ShownIn(label, dc, look.inset);
  rect.left += look.inset;
  DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &rect,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
}

void DrawLinesOnFrame(HWND frame, std::vector<LineDefinition> lines, const int& dpi) {
  auto* made = new FrameLines{std::move(lines), &dpi, nullptr};
  made->frame_proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(frame, GWLP_WNDPROC));
  SetPropW(frame, kFrameLinesProperty, made);
  SetWindowLongPtrW(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FrameProc));
}

}  // namespace runtime::win32
