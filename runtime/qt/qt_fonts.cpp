#include "runtime/qt/qt_fonts.h"

#include <QString>

namespace runtime::qt {
namespace {

struct FaceSubstitute {
  const char* face;
  const char* substitute;
};
constexpr FaceSubstitute kFaceSubstitutes[] = {{"MS Sans Serif", "FreeSans"}};

QString FamilyFor(std::string_view face) {
  for (const FaceSubstitute& s : kFaceSubstitutes) {
    if (face == s.face) return QString::fromLatin1(s.substitute);
  }
  return QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
}

}  // namespace

QFont FontFor(const FontDefinition& font) {
  QFont qfont(FamilyFor(font.face));
  qfont.setPointSizeF(font.points);
  qfont.setBold(font.bold);
  return qfont;
}

}  // namespace runtime::qt
