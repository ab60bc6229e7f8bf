#pragma once

// Twips to Qt's device-independent pixels. Qt's pixel is 1/96 inch on every
// screen and Qt scales it to the screen's DPI itself, so 15 twips make one
// pixel whatever the scale. This is the backend's only conversion of twips.

#include <QPointF>
#include <QRect>

#include "runtime/form_definition.h"

namespace runtime::qt {

inline constexpr double kTwipsPerPixel = 15.0;

double TwipsToPixels(int twips);
QRect TwipsToRect(const TwipsRect& rect);
QPointF TwipsToPoint(int x, int y);

}  // namespace runtime::qt
