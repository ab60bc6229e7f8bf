#include "runtime/qt/qt_fonts.h"

#include <QFontDatabase>
#include <QString>

namespace runtime::qt {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FamilyFor(std::string_view face, const std::vector<std::string_view>& stand_ins) {
  for (std::string_view stand_in : stand_ins) {
    if (QFontDatabase::hasFamily(ToQString(stand_in))) return ToQString(stand_in);
  }
  return ToQString(face);
}

}  // namespace

QFont FontFor(const FontDefinition& font, const std::vector<std::string_view>& stand_ins) {
  QFont qfont(FamilyFor(font.face, stand_ins));
  qfont.setPointSizeF(font.points);
  qfont.setBold(font.bold);
  return qfont;
}

}  // namespace runtime::qt
