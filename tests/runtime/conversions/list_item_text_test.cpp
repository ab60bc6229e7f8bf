#include "runtime/conversions/list_item_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ListItemText, WritesShortestFormWithSignPlace) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {3.0f, " 3"},
      {3.5f, " 3.5"},
      {16.0f, " 16"},
      {15.5f, " 15.5"},
      {10.0f, " 10"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {-2.5f, "-2.5"},
      {0.1f, " 0.1"},
      {68.8f, " 68.8"},
      {1234567.0f, " 1234567"},
      {16777216.0f, " 16777216"},
      {1e20f, " 1e+20"},
      {1e-7f, " 1e-07"},
      {-3.25e-5f, "-3.25e-05"},
      {std::numeric_limits<float>::infinity(), " inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(conversions::ListItemText(c.value), c.text) << c.value;
}

}  // namespace
