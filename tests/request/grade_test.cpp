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

namespace {

struct LimitCase {
  float loss;
  float limit;
  bool above;
  const char* unrounded;  // with ","
};

// Against a limit of the user's own, the same rule as against 0.1 bar: the
// unrounded loss where the shown one reads as the limit's.
TEST(UnroundedLoss, AgainstALimitOfOnesOwn) {
  const LimitCase cases[] = {
      {0.198638201f, 0.1986f, true, "0,1986382"},
      {0.198638201f, 0.199f, false, "0,1986382"},
      {0.199f, 0.199f, false, ""},
      {0.198638201f, 0.03f, true, ""},
      {0.0302f, 0.03f, true, "0,0302"},
      {0.0298f, 0.03f, false, "0,0298"},
      {0.10031229f, 0.1f, true, "0,10031229"},
  };
  for (const LimitCase& c : cases) {
    const std::string shown = request::ShownLoss(c.loss, ",");
    EXPECT_EQ(request::IsAboveLimit(c.loss, c.limit), c.above) << c.loss << " " << c.limit;
    EXPECT_EQ(request::UnroundedLoss(c.loss, shown, c.limit, ","), c.unrounded)
        << c.loss << " " << c.limit;
  }
}

}  // namespace
