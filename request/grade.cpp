#include "request/grade.h"

#include "runtime/conversions/pattern_format.h"

namespace request {

std::string ShownLoss(float loss, std::string_view separator) {
  return runtime::FormatOneToThreeDecimals(loss, separator);
}

std::string GradeWords(bool above_limit, std::string_view separator) {
  const std::string limit = ShownLoss(kAcceptableLoss, separator);
  return above_limit ? "çok yüksek, " + limit + " bar sınırının üstünde."
                     : "kabul edilebilir, " + limit + " bar sınırı içinde.";
}

std::string ResultLine(std::string_view shown, bool above_limit, std::string_view separator) {
  std::string line(shown);
  line += " bar: ";
  line += GradeWords(above_limit, separator);
  return line;
}

}  // namespace request
