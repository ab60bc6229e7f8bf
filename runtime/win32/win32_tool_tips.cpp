/*
 * Runs a comctl32 tool-tip window through messages. CreateToolTips makes it and the other two
 * functions take its handle; nothing is kept here, so the caller holds it.
 */
#include "runtime/win32/win32_tool_tips.h"

#include <commctrl.h>

namespace runtime::win32 {

HWND CreateToolTips(HWND owner) {
  return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

void SetToolTipWidth(HWND tool_tips, int width) {
  SendMessageW(tool_tips, TTM_SETMAXTIPWIDTH, 0, width);
}

void SetToolTip(HWND tool_tips, HWND owner, HWND control, const wchar_t* text, bool update) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // The tool is the control itself, which the tool tip subclasses to see
  // the mouse.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = owner;
  // Owner and control together name the tool, so an update finds it only under the pair it was
  // added with.
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<wchar_t*>(text);
  SendMessageW(tool_tips, update ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
               reinterpret_cast<LPARAM>(&tool));
}

}  // namespace runtime::win32
