#include "runtime/conversions/palette.h"

#include <gtest/gtest.h>

namespace {

TEST(Palette, HoldsTheClassicColoursInOrder) {
  EXPECT_EQ(conversions::PaletteColor(conversions::PaletteEntry::DarkCyan),
            (conversions::Rgb{0, 128, 128}));
  EXPECT_EQ(conversions::PaletteColor(conversions::PaletteEntry::DarkRed),
            (conversions::Rgb{128, 0, 0}));
  EXPECT_EQ(conversions::kPalette[3],
            conversions::PaletteColor(conversions::PaletteEntry::DarkCyan));
  EXPECT_EQ(conversions::kPalette[4],
            conversions::PaletteColor(conversions::PaletteEntry::DarkRed));
  EXPECT_EQ(conversions::PaletteColor(conversions::PaletteEntry::White),
            (conversions::Rgb{255, 255, 255}));
  EXPECT_EQ(conversions::PaletteColor(conversions::PaletteEntry::LightGrey),
            (conversions::Rgb{192, 192, 192}));
}

}  // namespace
