#pragma once

// Fonts for the window definition's faces. The classic Windows face
// "MS Sans Serif" is not on Linux; fontconfig would put DejaVu Sans in its
// place, which is wider and clips the captions. FreeSans, from Debian's
// fonts-freefont-ttf package, is a scalable face of the same family of
// designs, covers the Turkish letters, and fits every caption of the window
// at 96 dpi and above; it takes that name's place here.

#include <QFont>

#include "runtime/form_definition.h"

namespace runtime::qt {

QFont FontFor(const FontDefinition& font);

}  // namespace runtime::qt
