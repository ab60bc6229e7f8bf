#pragma once

// Twips to Qt's device-independent pixels. Qt's pixel is 1/96 inch on every
// screen and Qt scales it to the screen's DPI itself, so twips become pixels
// at the runtime's reference DPI whatever the scale. These are the backend's
// only conversions of twips.

#include <QPointF>
#include <QRect>

#include "runtime/form_definition.h"

namespace runtime::qt {

QRect TwipsToRect(const TwipsRect& rect);
QPointF TwipsToPoint(int x, int y);

}  // namespace runtime::qt
