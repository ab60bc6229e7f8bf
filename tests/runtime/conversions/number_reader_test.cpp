#include "runtime/conversions/number_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/conversions/runtime_error.h"

namespace {

struct ReadCase {
  std::string text;
  double value;
  std::size_t length;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class NumberReaderTest : public testing::TestWithParam<ReadCase> {};

TEST_P(NumberReaderTest, ReadsTheLeadingNumber) {
  const ReadCase& c = GetParam();
  const conversions::ScannedNumber read = conversions::ScanNumber(c.text);
  EXPECT_EQ(read.value, c.value);
  EXPECT_EQ(std::signbit(read.value), std::signbit(c.value));
  EXPECT_EQ(read.length, c.length);
  EXPECT_EQ(conversions::ReadNumber(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberReaderTest,
    testing::Values(
        // No leading number reads as 0.
        ReadCase{"", 0.0, 0}, ReadCase{"   ", 0.0, 0}, ReadCase{"abc", 0.0, 0},
        ReadCase{"ığüşöç", 0.0, 0}, ReadCase{".", 0.0, 0}, ReadCase{"-", 0.0, 0},
        ReadCase{"- 5", 0.0, 0}, ReadCase{"--5", 0.0, 0}, ReadCase{"e5", 0.0, 0},
        // The list items and typical entries.
        ReadCase{" 7", 7.0, 2}, ReadCase{" 7.5", 7.5, 4}, ReadCase{"53.0  (2\", DN 50)", 53.0, 4},
        ReadCase{"155.4  (6\", DN 150)", 155.4, 5}, ReadCase{"10", 10.0, 2},
        ReadCase{"\t\r\n 3.25x", 3.25, 8},
        // The period is the only decimal separator.
        ReadCase{"7,5", 7.0, 1}, ReadCase{"53,0", 53.0, 2}, ReadCase{"1.234,5", 1.234, 5},
        ReadCase{"1.2.3", 1.2, 3},
        // Signs.
        ReadCase{"-5", -5.0, 2}, ReadCase{"+5", 5.0, 2}, ReadCase{"-0", -0.0, 2},
        ReadCase{"-.5", -0.5, 3},
        // Forms the program's own texts never hold.
        ReadCase{".5", 0.5, 2}, ReadCase{"5.", 5.0, 2}, ReadCase{"1e3", 1000.0, 3},
        ReadCase{"1E-2", 0.01, 4}, ReadCase{"2.5e+1", 25.0, 6}, ReadCase{"2e", 2.0, 1},
        ReadCase{"2e+", 2.0, 1}, ReadCase{"2E-x", 2.0, 1}, ReadCase{"1 000", 1.0, 1},
        ReadCase{"0x1A", 0.0, 1}, ReadCase{"&H1A", 0.0, 0}, ReadCase{"1d3", 1.0, 1},
        ReadCase{"inf", 0.0, 0}, ReadCase{"NaN", 0.0, 0}, ReadCase{"٣", 0.0, 0},
        // Correctly rounded, as a careful decimal-to-binary conversion gives.
        ReadCase{"0.1", 0.1, 3}, ReadCase{"9007199254740993", 9007199254740992.0, 16},
        ReadCase{"2.2250738585072011e-308", 2.2250738585072011e-308, 23},
        ReadCase{"0.1000000000000000055511151231257827021181583404541015625", 0.1, 57},
        ReadCase{"1.7976931348623157e308", 1.7976931348623157e308, 22},
        // Too small for a double: zero of the same sign.
        ReadCase{"2.4703282292062327e-324", 0.0, 23},
        ReadCase{"2.4703282292062328e-324", 4.9406564584124654e-324, 23},
        ReadCase{"1e-400", 0.0, 6}, ReadCase{"-1e-400", -0.0, 7},
        ReadCase{"0." + std::string(400, '0') + "1", 0.0, 403},
        ReadCase{"0e999999999999999999999", 0.0, 23}));

TEST(NumberReader, ReadsTenThousandDigits) {
  const std::string digits = std::string(5000, '1') + "." + std::string(4999, '2');
  EXPECT_THROW(conversions::ReadNumber(digits), conversions::RuntimeError);
  const std::string fraction = "0." + std::string(10000, '3');
  EXPECT_EQ(conversions::ReadNumber(fraction), 1.0 / 3.0);
}

class NumberReaderOverflowTest : public testing::TestWithParam<std::string> {};

TEST_P(NumberReaderOverflowTest, RaisesOverflow) {
  try {
    conversions::ReadNumber(GetParam());
    FAIL() << "no error for " << GetParam();
  } catch (const conversions::RuntimeError& error) {
    EXPECT_EQ(error.code(), conversions::ErrorCode::Overflow);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberReaderOverflowTest,
                         testing::Values("1e309", "-1e999", "1.8e308", "1" + std::string(400, '0'),
                                         "0.001e312", "1e99999999999999999999",
                                         "  -" + std::string(310, '9') + "abc"));

}  // namespace
