#include "console/line_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The suffix as the number is said: "üç" takes -te, "altı" -da, "kırk" -ta.
TEST(LineWords, TheLineTakesTheSuffixOfItsNumberSaid) {
  const std::vector<std::pair<std::size_t, std::string>> cases = {
      {1, "satır 1'de"},
      {3, "satır 3'te"},
      {6, "satır 6'da"},
      {9, "satır 9'da"},
      {10, "satır 10'da"},
      {20, "satır 20'de"},
      {40, "satır 40'ta"},
      {60, "satır 60'ta"},
      {70, "satır 70'te"},
      {90, "satır 90'da"},
      {100, "satır 100'de"},
      {1000, "satır 1000'de"},
      {20300, "satır 20300'de"},
      {1205, "satır 1205'te"},
      {1000000, "satır 1000000'da"},
      {3000000000, "satır 3000000000'da"}};
  for (const auto& [line, words] : cases) EXPECT_EQ(console::AtLine(line), words);
}

}  // namespace
