#pragma once

// Fonts for the window definition's faces at a DPI. Where the system lacks a
// face in the font's character set, the first of its stand-ins that it has
// takes its place before the system picks any other.

#include <windows.h>

#include <string_view>
#include <vector>

#include "runtime/form_definition.h"

namespace runtime::win32 {

// A new font for font, drawn in its face or one of stand_ins, at dpi dots
// per inch; the caller deletes it.
HFONT CreateFontFor(const FontDefinition& font, const std::vector<std::string_view>& stand_ins,
                    int dpi);
// The height a LOGFONT takes for points at dpi: negative, the height of the
// characters without the leading.
int FontHeight(double points, int dpi);

}  // namespace runtime::win32
