#pragma once

// Requests typed into the four entries and what the result then shows, with
// a period as the decimal separator: one table for the handlers' tests and
// for the tests of each real window.

#include <array>
#include <ostream>

#include "runtime/conversions/palette.h"

namespace window_test {

struct RequestCase {
  const char* flow;
  const char* length;
  const char* diameter;
  const char* pressure;
  const char* shown;
  conversions::Rgb color;
  // The grade's words in the description and the console's line, which
  // the colour alone does not tell: "kabul edilebilir", "çok yüksek" or
  // "değerlendirilemez" for a loss that is no grade.
  const char* grade;
};

inline void PrintTo(const RequestCase& c, std::ostream* os) {
  *os << '"' << c.flow << "\" \"" << c.length << "\" \"" << c.diameter << "\" \"" << c.pressure
      << '"';
}

inline constexpr conversions::Rgb kDarkCyanRgb{0, 128, 128};
inline constexpr conversions::Rgb kDarkRedRgb{128, 0, 0};
inline constexpr const char* kWithin = "kabul edilebilir";
inline constexpr const char* kAbove = "çok yüksek";
inline constexpr const char* kNoGrade = "değerlendirilemez";

inline constexpr std::array<RequestCase, 9> kRequestCases = {{
    // The typical request, row 9 of the pipe sizes and " 7".
    {"10", "100", "53.0  (2\", DN 50)", " 7", "0.199", kDarkRedRgb, kAbove},
    {"10", "100", "68.8", "7", "0.054", kDarkCyanRgb, kWithin},
    {"5", "50", "53", "7", "0.028", kDarkCyanRgb, kWithin},
    {"3", "30", "16", "6", "2.989", kDarkRedRgb, kAbove},
    {"", "", "", "", "0.0", kDarkCyanRgb, kNoGrade},
    // The single nearest to 0.1 is within the limit; just above it is not,
    // though both show as 0.1.
    {"10", "100", "53", "13.9046743", "0.1", kDarkCyanRgb, kWithin},
    {"10", "100", "53", "13.8991", "0.1", kDarkRedRgb, kAbove},
    // A negative pressure gives a negative loss, dark cyan, and no grade.
    {"10", "100", "53", "-7", "-0.199", kDarkCyanRgb, kNoGrade},
    // Typed text is read as typed: a comma ends the number.
    {"10", "100", "53,0", "7,5", "0.199", kDarkRedRgb, kAbove},
}};

}  // namespace window_test
