#include "runtime/qt/qt_geometry.h"

#include <cmath>

#include "runtime/form_rules.h"

namespace runtime::qt {

QRect TwipsToRect(const TwipsRect& rect) {
  const auto whole = [](int twips) { return static_cast<int>(std::lround(TwipsToPixels(twips))); };
  return QRect(whole(rect.left), whole(rect.top), whole(rect.width), whole(rect.height));
}

QPointF TwipsToPoint(int x, int y) { return QPointF(TwipsToPixels(x), TwipsToPixels(y)); }

}  // namespace runtime::qt
