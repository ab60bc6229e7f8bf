#include "console/sheet_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using console::DecimalMark;
using Kind = console::SheetNumber::Kind;

struct SheetCase {
  const char* field;
  DecimalMark mark;
  Kind kind;
  double value;  // the number; for an ambiguous field its decimal reading
  double grouped = 0.0;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << '"' << c.field << "\" mark " << static_cast<int>(c.mark);
}

class SheetNumberTest : public testing::TestWithParam<SheetCase> {};

TEST_P(SheetNumberTest, ReadsWhatTheSheetMeant) {
  const SheetCase& c = GetParam();
  std::string scratch;
  const console::SheetNumber number = console::ReadSheetNumber(c.field, c.mark, scratch);
  ASSERT_EQ(number.kind, c.kind);
  if (c.kind == Kind::Number) {
    EXPECT_EQ(number.value, c.value);
  }
  if (c.kind == Kind::Ambiguous) {
    EXPECT_EQ(number.as_decimal, c.value);
    EXPECT_EQ(number.as_grouped, c.grouped);
  }
}

constexpr DecimalMark kEither = DecimalMark::Either;
constexpr DecimalMark kComma = DecimalMark::Comma;
constexpr DecimalMark kPoint = DecimalMark::Point;

INSTANTIATE_TEST_SUITE_P(Fields, SheetNumberTest,
                         testing::Values(
                             // Turkish settings: a decimal comma, periods grouping before it.
                             SheetCase{"10,5", kEither, Kind::Number, 10.5},
                             SheetCase{"100,25", kEither, Kind::Number, 100.25},
                             SheetCase{"0,75", kEither, Kind::Number, 0.75},
                             SheetCase{"-7,5", kEither, Kind::Number, -7.5},
                             SheetCase{" 7,5 ", kEither, Kind::Number, 7.5},
                             SheetCase{"2.500,5", kEither, Kind::Number, 2500.5},
                             SheetCase{"1.250.000", kEither, Kind::Number, 1250000.0},
                             SheetCase{"1.234.567,891", kEither, Kind::Number, 1234567.891},
                             SheetCase{"1,5E+03", kEither, Kind::Number, 1500.0},
                             SheetCase{"12", kEither, Kind::Number, 12.0},
                             // A lone period is a decimal point, unless it could be a grouping.
                             SheetCase{"68.8", kEither, Kind::Number, 68.8},
                             SheetCase{"53.0", kEither, Kind::Number, 53.0},
                             SheetCase{"0.250", kEither, Kind::Number, 0.25},
                             SheetCase{"12.5000", kEither, Kind::Number, 12.5},
                             SheetCase{"1250.5", kEither, Kind::Number, 1250.5},
                             SheetCase{".5", kEither, Kind::Number, 0.5},
                             SheetCase{"1.250", kEither, Kind::Ambiguous, 1.25, 1250.0},
                             SheetCase{"-12.500", kEither, Kind::Ambiguous, -12.5, -12500.0},
                             SheetCase{"999.999", kEither, Kind::Ambiguous, 999.999, 999999.0},
                             // The decimal mark given settles it.
                             SheetCase{"1.250", kComma, Kind::Number, 1250.0},
                             SheetCase{"1.250", kPoint, Kind::Number, 1.25},
                             SheetCase{"1,250", kPoint, Kind::Number, 1250.0},
                             SheetCase{"1,250.5", kPoint, Kind::Number, 1250.5},
                             SheetCase{"10,5", kComma, Kind::Number, 10.5},
                             SheetCase{"68.8", kComma, Kind::Misplaced, 0},
                             SheetCase{"10,5", kPoint, Kind::Misplaced, 0},
                             // Separators where no sheet writes them.
                             SheetCase{"1,2,3", kEither, Kind::Misplaced, 0},
                             SheetCase{"1,250.5", kEither, Kind::Misplaced, 0},
                             SheetCase{"12.50,5", kEither, Kind::Misplaced, 0},
                             SheetCase{"0.250,5", kEither, Kind::Misplaced, 0},
                             SheetCase{"1.2.3", kEither, Kind::Misplaced, 0},
                             SheetCase{"1.25.000", kEither, Kind::Misplaced, 0},
                             // No number of a sheet: left to the window's reader.
                             SheetCase{"", kEither, Kind::NotNumber, 0},
                             SheetCase{"abc", kEither, Kind::NotNumber, 0},
                             SheetCase{"12 m", kEither, Kind::NotNumber, 0},
                             SheetCase{"DN50", kEither, Kind::NotNumber, 0},
                             SheetCase{"53.0  (2\", DN 50)", kEither, Kind::NotNumber, 0},
                             SheetCase{"1 250", kEither, Kind::NotNumber, 0},
                             SheetCase{"1e", kEither, Kind::NotNumber, 0},
                             SheetCase{",", kEither, Kind::NotNumber, 0}));

}  // namespace
