#include "runtime/conversions/char_text.h"

#include <gtest/gtest.h>

#include "runtime/conversions/runtime_error.h"

namespace {

TEST(CharText, GivesOneCharacterOfTheTurkishCodePage) {
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {34, "\""},  {65, "A"},   {32, " "},          {0x80, "€"}, {0xD0, "Ğ"},
      {0xDD, "İ"}, {0xDE, "Ş"}, {0xF0, "ğ"},        {0xFD, "ı"}, {0xFE, "ş"},
      {0xE7, "ç"}, {0xFF, "ÿ"}, {0x81, "\xc2\x81"},
  };
  for (const auto& c : cases) EXPECT_EQ(conversions::CharText(c.code), c.text) << c.code;
  EXPECT_EQ(conversions::CharText(0), std::string(1, '\0'));
}

TEST(CharText, RejectsCodesOutsideTheCodePage) {
  EXPECT_THROW(conversions::CharText(256), conversions::RuntimeError);
  EXPECT_THROW(conversions::CharText(-1), conversions::RuntimeError);
}

}  // namespace
