#pragma once

// Numbers in CSV fields as spreadsheets write them, which is not how the
// window reads its entries. A sheet saved under Turkish settings writes a
// decimal comma ("10,5"), and shown as formatted, a period between groups
// of three digits ("2.500,5"); a text cell or a sheet of other settings may
// hold a decimal point ("68.8"). So by default:
//   - a comma is the decimal separator: "10,5" is 10.5;
//   - periods before it, or more than one, group thousands: "2.500,5" is
//     2500.5, "1.250.000" is 1250000;
//   - any other period is a decimal point: "68.8", "53.0", "0.250", "12.5000";
//   - one period with one to three digits before it (the first not 0) and
//     three after it, "1.250", can be either: the field is ambiguous.
// A decimal mark given settles it: with the comma, every period groups; with
// the point, every comma groups. An exponent may follow ("1,5E+03").
// Blanks around the number are allowed; anything else makes the field no
// sheet number, which the caller reads as the window does.

#include <string>
#include <string_view>

namespace console {

enum class DecimalMark { Either, Comma, Point };

struct SheetNumber {
  enum class Kind {
    Number,     // value holds it
    Ambiguous,  // as_decimal and as_grouped hold its two readings
    Misplaced,  // digits and separators, but in no order a sheet writes
    NotNumber,  // other characters: for the window's reader
  };
  Kind kind = Kind::NotNumber;
  double value = 0.0;
  double as_decimal = 0.0;
  double as_grouped = 0.0;
};

// Reads field; scratch is kept by the caller for its capacity. Raises
// conversions::RuntimeError(Overflow) for a number beyond the double range.
SheetNumber ReadSheetNumber(std::string_view field, DecimalMark mark, std::string& scratch);

// The same for most fields at one look (digits with at most one decimal
// mark): true with the value, or false where ReadSheetNumber has to look.
bool ReadPlainSheetNumber(std::string_view field, DecimalMark mark, std::string& scratch,
                          double& value);

}  // namespace console
