#pragma once

// comctl32 tool tips for the controls of a window: one tool-tip window for
// all of them, each control a tool of its own, shown as the mouse rests on
// it.

#include <windows.h>

namespace runtime::win32 {

// The tool-tip window of owner's controls.
HWND CreateToolTips(HWND owner);
// Wraps a tool tip's text into lines no wider than width pixels.
void SetToolTipWidth(HWND tool_tips, int width);
// Makes text control's tool tip: a new tool unless updating one that the
// control already has.
void SetToolTip(HWND tool_tips, HWND owner, HWND control, const wchar_t* text, bool update);

}  // namespace runtime::win32
