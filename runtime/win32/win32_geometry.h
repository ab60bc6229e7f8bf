#pragma once

// Twips to the pixels of a window at its DPI, the DPI itself, and the size
// of the window around its client area. Pixels is the backend's only
// conversion of twips.

#include <windows.h>

#include "runtime/form_definition.h"

namespace runtime::win32 {

// The whole pixels of a twips length at dpi dots per inch.
int Pixels(int twips, int dpi);
// A length given in pixels at the reference 96 dpi, at dpi.
int ScaledPixels(int reference_pixels, int dpi);
// The screen's DPI, which every monitor has where the system knows no
// other.
int ScreenDpi();
// The DPI of the monitor a window stands on, where the system knows it
// (Windows 10 1607 and later); otherwise fallback.
int WindowDpi(HWND window, int fallback);
// Puts a child at rect (twips on its parent's client area) at dpi, its
// height extra_height pixels more than the definition's.
void Place(HWND child, const TwipsRect& rect, int dpi, int extra_height = 0);
// Moves a window to (left, top) and sizes it so that its client area is
// width by height pixels, with the frame and title it has now.
void SizeToClient(HWND window, int left, int top, int width, int height);

}  // namespace runtime::win32
