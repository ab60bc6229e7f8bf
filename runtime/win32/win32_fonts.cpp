#include "runtime/win32/win32_fonts.h"

#include <cmath>
#include <string>

#include "runtime/win32/win32_text.h"

namespace runtime::win32 {
namespace {

constexpr int kPointsPerInch = 72;

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool HasFace(const std::wstring& face, BYTE charset) {
  LOGFONTW wanted{};
  wanted.lfCharSet = charset;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// The face a font is drawn with: the one asked for where the system has it
// in the character set asked for, otherwise the first of its stand-ins
// with that set.
std::wstring FaceFor(const FontDefinition& font, const std::vector<std::string_view>& stand_ins) {
  const BYTE charset = static_cast<BYTE>(font.charset);
  std::wstring face = Widen(font.face);
  if (stand_ins.empty() || HasFace(face, charset)) return face;
  for (std::string_view stand_in : stand_ins) {
    std::wstring wide = Widen(stand_in);
    if (HasFace(wide, charset)) return wide;
  }
  return face;
}

}  // namespace

int FontHeight(double points, int dpi) {
  // In hundredths of a point, so that 8.25 points keeps its quarter.
  return -MulDiv(static_cast<int>(std::lround(points * 100)), dpi, kPointsPerInch * 100);
}

HFONT CreateFontFor(const FontDefinition& font, const std::vector<std::string_view>& stand_ins,
                    int dpi) {
  LOGFONTW log{};
  log.lfHeight = FontHeight(font.points, dpi);
  log.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  log.lfCharSet = static_cast<BYTE>(font.charset);
  log.lfQuality = DEFAULT_QUALITY;
  const std::wstring face = FaceFor(font, stand_ins);
  face.copy(log.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&log);
}

}  // namespace runtime::win32
