#pragma once

// What the window and the console say of a calculated loss: the limit it is
// graded against, the loss as shown (the pattern "#0.0##" with the locale's
// decimal separator) and the grade in words, or why the loss is no grade.
// The separator is passed in; the caller asks the system for it.

#include <string>
#include <string_view>

namespace request {

// A loss above this, in bar, is too high; up to it, acceptable. The
// comparison is with the single nearest to 0.1.
inline constexpr float kAcceptableLoss = 0.1f;

constexpr bool IsAboveLimit(float loss, float limit) { return loss > limit; }
constexpr bool IsAboveLimit(float loss) { return IsAboveLimit(loss, kAcceptableLoss); }

// The grade column of a loss that is no grade.
inline constexpr std::string_view kNoGrade = "değerlendirilemez";

// The shortest text that reads back as the single value, with the
// separator given and no sign's blank: 0.03f gives "0,03", 6 gives "6".
std::string ShortestText(float value, std::string_view separator);

// The loss as the result shows it: 0.19864 gives "0,199" with ",".
std::string ShownLoss(float loss, std::string_view separator);

// The grade: "kabul edilebilir, 0,1 bar sınırı içinde." or "çok yüksek, 0,1
// bar sınırının üstünde." with ",".
std::string GradeWords(bool above_limit, std::string_view separator);

// Where the shown loss reads as the limit but the loss is not the limit, the
// loss with as many digits as tell it apart ("0,10004"); else "".
std::string UnroundedLoss(float loss, std::string_view shown, std::string_view separator);
// The same against a limit of the user's own, in bar.
std::string UnroundedLoss(float loss, std::string_view shown, float limit,
                          std::string_view separator);

// The shown loss with its unit and the grade, "0,199 bar: çok yüksek, 0,1 bar
// sınırının üstünde.", the unrounded loss where the shown one reads as the
// limit ("0,1 bar (yuvarlanmadan 0,10004): çok yüksek, …"), or for a loss
// that is no grade its reason: "0,0 bar: sonuç değerlendirilemez, Boru İç
// Çapı sıfır."
std::string ResultLine(float loss, std::string_view shown, std::string_view no_grade_reason,
                       std::string_view separator);

// The same against a limit of one's own, with the grade's words given.
std::string ResultLine(float loss, std::string_view shown, std::string_view no_grade_reason,
                       float limit, std::string_view grade_words, std::string_view separator);

}  // namespace request
