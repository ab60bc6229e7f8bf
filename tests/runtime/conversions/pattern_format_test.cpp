#include "runtime/conversions/pattern_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "runtime/conversions/runtime_error.h"

namespace {

struct FormatCase {
  double value;
  std::string separator;
  std::string text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << std::hexfloat << c.value << " with '" << c.separator << "'";
}

class PatternFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(PatternFormatTest, WritesOneToThreeDecimals) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(conversions::FormatOneToThreeDecimals(c.value, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PatternFormatTest,
    testing::Values(
        // The examples a user sees.
        FormatCase{0.19864, ".", "0.199"}, FormatCase{0.053889, ".", "0.054"},
        FormatCase{0.02755, ".", "0.028"}, FormatCase{2.9894, ".", "2.989"},
        FormatCase{0.0, ".", "0.0"}, FormatCase{12.5, ".", "12.5"},
        FormatCase{1234.5678, ".", "1234.568"},
        // The results of the calculation as single-precision values.
        FormatCase{0.198638201f, ".", "0.199"}, FormatCase{0.0538889654f, ".", "0.054"},
        FormatCase{0.1f, ".", "0.1"}, FormatCase{0.10004f, ".", "0.1"},
        // The locale's separator, one or more bytes long.
        FormatCase{0.19864, ",", "0,199"}, FormatCase{1234.5678, ",", "1234,568"},
        FormatCase{-2.5, ",", "-2,5"}, FormatCase{0.0, ",", "0,0"}, FormatCase{7.0, "٫", "7٫0"},
        // Negative values.
        FormatCase{-0.198638201f, ".", "-0.199"}, FormatCase{-12.0, ".", "-12.0"},
        // Exact halves round away from zero; near halves go to the nearer side.
        FormatCase{0.0625, ".", "0.063"}, FormatCase{-0.0625, ".", "-0.063"},
        FormatCase{0.1875, ".", "0.188"}, FormatCase{2.0625, ".", "2.063"},
        FormatCase{0.9995f, ".", "0.999"}, FormatCase{0.0005f, ".", "0.001"},
        FormatCase{1.0005, ".", "1.0"}, FormatCase{2.0005, ".", "2.001"},
        FormatCase{9.9995, ".", "9.999"}, FormatCase{99.99951, ".", "100.0"},
        FormatCase{999.9996, ".", "1000.0"},
        // Values that round to zero lose their sign.
        FormatCase{0.0004, ".", "0.0"}, FormatCase{-0.0004, ".", "0.0"},
        FormatCase{-0.0, ".", "0.0"}, FormatCase{1e-45, ".", "0.0"},
        FormatCase{-0.0005f, ".", "-0.001"},
        // Large values keep every integer digit, with no grouping.
        FormatCase{1e6, ".", "1000000.0"}, FormatCase{16777217.0, ".", "16777217.0"},
        FormatCase{FLT_MAX, ".", "340282346638528859811704183484516925440.0"},
        FormatCase{-FLT_MAX, ",", "-340282346638528859811704183484516925440,0"},
        FormatCase{1e22, ".", "10000000000000000000000.0"}));

TEST(PatternFormat, RejectsNonFiniteValues) {
  EXPECT_THROW(conversions::FormatOneToThreeDecimals(std::numeric_limits<double>::infinity(), "."),
               conversions::RuntimeError);
  EXPECT_THROW(conversions::FormatOneToThreeDecimals(std::nan(""), "."), conversions::RuntimeError);
}

}  // namespace
