#pragma once

// What the window and the console say of a calculated loss: the limit it is
// graded against, the loss as shown (the pattern "#0.0##" with the locale's
// decimal separator) and the grade in words. The separator is passed in; the
// caller asks the system for it.

#include <string>
#include <string_view>

namespace request {

// A loss above this, in bar, is too high; up to it, acceptable. The
// comparison is with the single nearest to 0.1.
inline constexpr float kAcceptableLoss = 0.1f;

constexpr bool IsAboveLimit(float loss) { return loss > kAcceptableLoss; }

// The loss as the result shows it: 0.19864 gives "0,199" with ",".
std::string ShownLoss(float loss, std::string_view separator);

// The grade: "kabul edilebilir, 0,1 bar sınırı içinde." or "çok yüksek, 0,1
// bar sınırının üstünde." with ",".
std::string GradeWords(bool above_limit, std::string_view separator);

// The shown loss with its unit and grade: "0,199 bar: çok yüksek, 0,1 bar
// sınırının üstünde."
std::string ResultLine(std::string_view shown, bool above_limit, std::string_view separator);

}  // namespace request
