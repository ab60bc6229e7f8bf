#pragma once

// Fonts for the window definition's faces. A face with stand-ins is one of
// the classic Windows faces, which Linux has as a bitmap face if at all: the
// first of its stand-ins that Qt's font database has takes its place, before
// fontconfig would put its own pick there (DejaVu Sans for "MS Sans Serif",
// wider, and the captions would be clipped).

#include <QFont>
#include <string_view>
#include <vector>

#include "runtime/form_definition.h"

namespace runtime::qt {

QFont FontFor(const FontDefinition& font, const std::vector<std::string_view>& stand_ins);

}  // namespace runtime::qt
