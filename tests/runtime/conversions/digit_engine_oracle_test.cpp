// The digit engine against the C++ library's own exact conversions, where
// the library has them: the shortest form of singles spread over the whole
// range, and three-decimal rounding of doubles, which may only differ on
// values exactly halfway, rounded away from zero here and to even there.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "runtime/conversions/decimal_digits.h"
#include "runtime/conversions/list_item_text.h"
#include "runtime/conversions/number_reader.h"

namespace {

std::string LibraryShortest(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string LibraryFixed(double value, int decimals) {
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

// The library's shortest scientific text, 6.710887e+07, as digits and
// exponent: "6710887", 8.
conversions::ShortestDigits LibraryShortestDigits(float value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string text(buffer, result.ptr);
  const std::size_t e = text.find('e');
  std::string digits = text.substr(0, e);
  if (digits.size() > 1) digits.erase(1, 1);
  return {digits, std::stoi(text.substr(e + 1)) + 1};
}

TEST(DigitEngineOracle, ShortestSinglesMatchTheLibrary) {
  // A step prime to every power of two visits every exponent and many
  // mantissas, the subnormals and the largest finite value included.
  int compared = 0;
  for (std::uint64_t bits = 1; bits < 0x7f800000u; bits += 16411) {
    float value = 0.0f;
    const std::uint32_t word = static_cast<std::uint32_t>(bits);
    std::memcpy(&value, &word, sizeof value);
    const std::string expected = " " + LibraryShortest(value);
    ASSERT_EQ(conversions::ListItemText(value), expected) << "bits " << std::hex << word;
    ASSERT_EQ(conversions::ListItemText(-value), "-" + expected.substr(1))
        << "bits " << std::hex << word;
    ++compared;
  }
  for (float value : {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                      std::numeric_limits<float>::denorm_min(), 0.1f, 1e-7f, 16777216.0f}) {
    EXPECT_EQ(conversions::ListItemText(value), " " + LibraryShortest(value)) << value;
  }
  EXPECT_GT(compared, 130000);
}

// Singles that are whole thousandths with up to seven significant digits take
// a short way in one 64-bit integer; the rest the long one. Every eighth below
// 10^4 (the pressure list's half steps among them) is short; above that, with
// eight digits and more, they are long. The whole numbers beside 10^7, 2^24
// 2^25 and 2^26 lie on both sides of the edge, where the spacing of singles
// reaches 1, 2, 4 and 8.
TEST(DigitEngineOracle, ShortSinglesMatchTheLibraryOnBothWays) {
  for (std::uint32_t eighths = 1; eighths <= 8'000'000; eighths += eighths < 80'000 ? 1 : 997) {
    const float value = static_cast<float>(eighths) / 8.0f;
    ASSERT_EQ(conversions::ListItemText(value), " " + LibraryShortest(value)) << eighths << "/8";
  }
  for (double centre : {1e7, 16777216.0, 33554432.0, 67108864.0}) {
    for (double offset = -300.0; offset <= 300.0; offset += 1.0) {
      const float value = static_cast<float>(centre + offset);
      ASSERT_EQ(conversions::ListItemText(value), " " + LibraryShortest(value)) << centre + offset;
      // The list writes such whole numbers with all their digits; the
      // shortest digits are fewer where singles are 4 and more apart.
      const conversions::ShortestDigits expected = LibraryShortestDigits(value);
      const conversions::ShortestDigits digits = conversions::Shortest(value);
      ASSERT_EQ(digits.digits, expected.digits) << centre + offset;
      ASSERT_EQ(digits.exponent, expected.exponent) << centre + offset;
    }
  }
  for (float value : {0.001f, 0.125f, 0.0625f, 9999.999f, 1048575.875f, 33554000.0f, 1e10f}) {
    EXPECT_EQ(conversions::ListItemText(value), " " + LibraryShortest(value)) << value;
  }
}

TEST(DigitEngineOracle, ThreeDecimalsMatchTheLibraryBesideExactHalves) {
  for (std::uint64_t bits = 0; bits < 0x7ff0000000000000u; bits += 0x0000123456789abdu) {
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    const double sixteenths = std::ldexp(value, 4);
    const bool halfway = std::floor(sixteenths) == sixteenths && std::fmod(sixteenths, 2.0) == 1.0;
    if (halfway) continue;
    ASSERT_EQ(conversions::FixedDigits(value, 3), LibraryFixed(value, 3)) << value;
  }
  for (double value : {0.0625, 0.3125, 2.5625}) {
    EXPECT_NE(conversions::FixedDigits(value, 3), LibraryFixed(value, 3))
        << "ties go away from zero";
  }
}

// Up to three decimals most values are rounded in one 64-bit integer, the
// rest with the engine's long arithmetic: both agree with the library at
// every binary exponent, across the edge between the two (about 2^43 for
// three decimals) and down among the subnormals.
TEST(DigitEngineOracle, FewDecimalsMatchTheLibraryAtEveryExponent) {
  std::uint64_t mantissa = 0x000fedcba9876543u;
  for (int exponent = -1074; exponent < 120; ++exponent) {
    mantissa = mantissa * 6364136223846793005u + 1442695040888963407u;
    const double value = std::ldexp(static_cast<double>(mantissa >> 11), exponent - 52);
    for (int decimals = 0; decimals <= 3; ++decimals) {
      // Exactly halfway, the value has at most one binary digit more than
      // decimals and its exact text ends in 5; the library rounds it to even.
      const double scaled = std::ldexp(value, decimals + 1);
      if (std::floor(scaled) == scaled && LibraryFixed(value, decimals + 1).back() == '5') continue;
      ASSERT_EQ(conversions::FixedDigits(value, decimals), LibraryFixed(value, decimals))
          << value << " to " << decimals;
    }
  }
  EXPECT_EQ(conversions::FixedDigits(0.0625, 3), "0.063");
  EXPECT_EQ(conversions::FixedDigits(2.5, 0), "3");
  EXPECT_EQ(conversions::FixedDigits(0.0, 3), "0.000");
}

TEST(DigitEngineOracle, ReaderMatchesTheLibrary) {
  for (const char* text :
       {"0.1", "68.8", "13.9046743", "1e308", "2.2250738585072011e-308", "4.9406564584124654e-324",
        "123456789012345678901234567890", "0.000000000000000000000000000000000000000000001"}) {
    double expected = 0.0;
    std::from_chars(text, text + std::strlen(text), expected);
    EXPECT_EQ(conversions::ReadNumber(text), expected) << text;
  }
}

// Texts of up to 20 digits with the period at every place, most of them read
// by the reader's own quotient of two exact doubles, the others (more digits,
// mantissas past 2 to the 53rd) by fast_float: each must be the library's
// correctly rounded double.
TEST(DigitEngineOracle, ReaderMatchesTheLibraryOnShortDecimals) {
  std::uint64_t state = 23;
  const auto next = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return state >> 11;
  };
  std::vector<std::string> mantissas = {"9007199254740992",     "9007199254740993",
                                        "9007199254740991",     "9999999999999999999",
                                        "18446744073709551615", "10000000000000000000"};
  for (int i = 0; i < 20000; ++i) {
    const std::string digits = std::to_string(next());
    mantissas.push_back(digits.substr(0, 1 + next() % digits.size()));
  }
  int compared = 0;
  for (const std::string& digits : mantissas) {
    for (std::size_t point = 0; point <= digits.size(); ++point) {
      const std::string text = "-" + digits.substr(0, point) + "." + digits.substr(point);
      double expected = 0.0;
      std::from_chars(text.data(), text.data() + text.size(), expected);
      const double read = conversions::ReadNumber(text);
      ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text;
      const double unsigned_read = conversions::ReadNumber(text.substr(1));
      ASSERT_EQ(unsigned_read, -expected) << text;
      ++compared;
    }
  }
  for (const char* text : {"0.0000000000000000000001", "0.00000000000000000000001",
                           "1234567890123456789.0", "4.503599627370497"}) {
    double expected = 0.0;
    std::from_chars(text, text + std::strlen(text), expected);
    EXPECT_EQ(conversions::ReadNumber(text), expected) << text;
  }
  EXPECT_GT(compared, 100000);
}

}  // namespace
