#pragma once

// The controls as Windows makes them, and what the window draws itself:
// the window class and styles for each kind of control, labels with a box
// of their own (the fixed background, the text colour, a caption too wide
// for the box elided with an ellipsis), and the lines that stand on a frame.

#include <windows.h>

#include <string>
#include <vector>

#include "runtime/form_definition.h"

namespace runtime::win32 {

// The system class and styles a control is created with.
struct ControlClass {
  const wchar_t* name = L"STATIC";
  DWORD style = 0;
  DWORD ex_style = 0;
};

ControlClass ClassFor(const ControlDefinition& control);

inline COLORREF ToColorRef(conversions::Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

// The room left between a box label's text and its border, in pixels.
int BoxInset(int dpi);

// text as a box label of client_width pixels shows it in the font selected
// into dc: whole, or its longest start that fits with "…" after it.
std::wstring ElidedText(HDC dc, const std::wstring& text, int client_width, int inset);
// The text of label as it draws it, in its own font.
std::wstring ShownText(HWND label, int inset);

struct BoxLook {
  HBRUSH background;
  COLORREF text_color;
  int inset;
};

// Draws the inside of a box label; the system draws its border.
void DrawBoxLabel(HWND label, HDC dc, RECT rect, const BoxLook& look);

// Paints lines (twips on the frame) over the frame's own drawing, at the
// DPI that dpi holds whenever the frame paints; dpi outlives the frame.
void DrawLinesOnFrame(HWND frame, std::vector<LineDefinition> lines, const int& dpi);

}  // namespace runtime::win32
