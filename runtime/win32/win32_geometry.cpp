#include "runtime/win32/win32_geometry.h"

#include "runtime/form_rules.h"

namespace runtime::win32 {

int Pixels(int twips, int dpi) { return MulDiv(twips, dpi, kTwipsPerInch); }

int ScaledPixels(int reference_pixels, int dpi) {
  return MulDiv(reference_pixels, dpi, kReferenceDpi);
}

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

int WindowDpi(HWND window, int fallback) {
  // Looked up at run time, so that the program still starts where it is
  // missing.
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto get_dpi =
      reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void (*)()>(
          GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  const int dpi = get_dpi != nullptr ? static_cast<int>(get_dpi(window)) : 0;
  return dpi > 0 ? dpi : fallback;
}

void Place(HWND child, const TwipsRect& rect, int dpi, int extra_height) {
  SetWindowPos(child, nullptr, Pixels(rect.left, dpi), Pixels(rect.top, dpi),
               Pixels(rect.width, dpi), Pixels(rect.height, dpi) + extra_height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void SizeToClient(HWND window, int left, int top, int width, int height) {
  // What the frame and title take, measured on the window as it is.
  RECT outer{};
  RECT client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  const int frame_width = (outer.right - outer.left) - client.right;
  const int frame_height = (outer.bottom - outer.top) - client.bottom;
  SetWindowPos(window, nullptr, left, top, width + frame_width, height + frame_height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace runtime::win32
