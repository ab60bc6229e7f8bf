#include "request/grade.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
  float loss;
  const char* separator;
  const char* no_grade_reason;
  const char* line;
};

// The words never contradict the number shown before them.
TEST(ResultLine, TheShownLossItsGradeOrWhyThereIsNone) {
  const LineCase cases[] = {
      {0.198638201f, ",", "", "0,199 bar: çok yüksek, 0,1 bar sınırının üstünde."},
      {0.053889f, ".", "", "0.054 bar: kabul edilebilir, 0.1 bar sınırı içinde."},
      {0.1f, ",", "", "0,1 bar: kabul edilebilir, 0,1 bar sınırı içinde."},
      // Shown as the limit, but above or below it.
      {0.10031229f, ",", "",
       "0,1 bar (yuvarlanmadan 0,10031229): çok yüksek, 0,1 bar sınırının üstünde."},
      {0.09996f, ".", "",
       "0.1 bar (yuvarlanmadan 0.09996): kabul edilebilir, 0.1 bar sınırı içinde."},
      {0.10000001f, ",", "",
       "0,1 bar (yuvarlanmadan 0,10000001): çok yüksek, 0,1 bar sınırının üstünde."},
      {0.0f, ",", "Boru İç Çapı sıfır", "0,0 bar: sonuç değerlendirilemez, Boru İç Çapı sıfır."},
      {-0.198638201f, ".", "Giriş Basıncı negatif",
       "-0.199 bar: sonuç değerlendirilemez, Giriş Basıncı negatif."},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(request::ResultLine(c.loss, request::ShownLoss(c.loss, c.separator),
                                  c.no_grade_reason, c.separator),
              c.line);
  }
}

}  // namespace
