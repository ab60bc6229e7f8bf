#include "request/grade.h"

#include "runtime/conversions/list_item_text.h"
#include "runtime/conversions/pattern_format.h"

namespace request {

std::string ShownLoss(float loss, std::string_view separator) {
  return conversions::FormatOneToThreeDecimals(loss, separator);
}

std::string GradeWords(bool above_limit, std::string_view separator) {
  const std::string limit = ShownLoss(kAcceptableLoss, separator);
  return above_limit ? "çok yüksek, " + limit + " bar sınırının üstünde."
                     : "kabul edilebilir, " + limit + " bar sınırı içinde.";
}

std::string ShortestText(float value, std::string_view separator) {
  std::string text = conversions::ListItemText(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, separator);
  return text;
}

std::string UnroundedLoss(float loss, std::string_view shown, std::string_view separator) {
  return UnroundedLoss(loss, shown, kAcceptableLoss, separator);
}

std::string UnroundedLoss(float loss, std::string_view shown, float limit,
                          std::string_view separator) {
  if (loss == limit || shown != ShownLoss(limit, separator)) return {};
  // The shortest text that reads back as this single, which the limit's
  // single is not: never the limit's digits.
  return ShortestText(loss, separator);
}

std::string ResultLine(float loss, std::string_view shown, std::string_view no_grade_reason,
                       float limit, std::string_view grade_words, std::string_view separator) {
  std::string line(shown);
  line += " bar";
  if (!no_grade_reason.empty()) {
    line += ": sonuç değerlendirilemez, ";
    line += no_grade_reason;
    line += '.';
    return line;
  }
  const std::string unrounded = UnroundedLoss(loss, shown, limit, separator);
  if (!unrounded.empty()) line += " (yuvarlanmadan " + unrounded + ")";
  line += ": ";
  line += grade_words;
  return line;
}

std::string ResultLine(float loss, std::string_view shown, std::string_view no_grade_reason,
                       std::string_view separator) {
  return ResultLine(loss, shown, no_grade_reason, kAcceptableLoss,
                    GradeWords(IsAboveLimit(loss), separator), separator);
}

}  // namespace request
