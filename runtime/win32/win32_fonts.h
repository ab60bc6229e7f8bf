#pragma once

// Fonts for the window definition's faces at a DPI. The classic face
// "MS Sans Serif" is missing from many systems, or has no Turkish letters
// there; the faces made to stand in for it take its place before the system
// picks any other (often a much wider one, and the captions would wrap).

#include <windows.h>

#include "runtime/form_definition.h"

namespace runtime::win32 {

// A new font for font at dpi dots per inch; the caller deletes it.
HFONT CreateFontFor(const FontDefinition& font, int dpi);
// The height a LOGFONT takes for points at dpi: negative, the height of the
// characters without the leading.
int FontHeight(double points, int dpi);

}  // namespace runtime::win32
