/*
 * Writes a float as the shortest digits that read back the same, with a blank in place of a
 * missing minus.
 */
#include "runtime/list_item_text.h"

#include <array>
#include <charconv>

namespace runtime {

std::string ListItemText(float value) {
  // Catches negative zero too, which to_chars would write as "-0".
  if (value == 0.0f) return " 0";
  std::array<char, 64> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  std::string text(digits.data(), result.ptr);
  if (text.front() != '-') text.insert(text.begin(), ' ');
  return text;
}

}  // namespace runtime
