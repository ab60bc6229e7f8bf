#include "runtime/conversions/palette.h"

#include <gtest/gtest.h>

namespace {

TEST(Palette, HoldsTheClassicColoursInOrder) {
  EXPECT_EQ(runtime::PaletteColor(runtime::PaletteEntry::DarkCyan), (runtime::Rgb{0, 128, 128}));
  EXPECT_EQ(runtime::PaletteColor(runtime::PaletteEntry::DarkRed), (runtime::Rgb{128, 0, 0}));
  EXPECT_EQ(runtime::kPalette[3], runtime::PaletteColor(runtime::PaletteEntry::DarkCyan));
  EXPECT_EQ(runtime::kPalette[4], runtime::PaletteColor(runtime::PaletteEntry::DarkRed));
  EXPECT_EQ(runtime::PaletteColor(runtime::PaletteEntry::White), (runtime::Rgb{255, 255, 255}));
  EXPECT_EQ(runtime::PaletteColor(runtime::PaletteEntry::LightGrey), (runtime::Rgb{192, 192, 192}));
}

}  // namespace
