#include "console/sheet_number.h"

#include "runtime/conversions/number_reader.h"

namespace console {
namespace {

using conversions::IsBlank;
using conversions::IsDigit;

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// Whole digits grouped by thousands, as a sheet writes them: one to three
// digits, the first not 0, then groups of three, each after a group mark.
bool IsGrouped(std::string_view digits, char group) {
  const std::size_t first = digits.find(group);
  if (first == 0 || first > 3 || digits[0] == '0') return false;
  for (std::size_t at = first; at < digits.size(); at += 4) {
    if (digits[at] != group || at + 4 > digits.size() || !AllDigits(digits.substr(at + 1, 3))) {
      return false;
    }
  }
  return (digits.size() - first) % 4 == 0 && AllDigits(digits.substr(0, first));
}

// The integer part, without its group marks, into out; false where they
// stand where no sheet puts them.
bool AppendWhole(std::string& out, std::string_view whole, char group) {
  if (whole.find(group) == std::string_view::npos) {
    if (!AllDigits(whole)) return false;
    out += whole;
    return true;
  }
  if (!IsGrouped(whole, group)) return false;
  for (char c : whole) {
    if (c != group) out += c;
  }
  return true;
}

double Read(std::string_view text) { return conversions::ScanNumber(text).value; }

// A number with no group mark, its decimal mark a comma: read from a copy
// with a period, on the stack where it is short, as nearly all are.
double ReadWithDecimalComma(std::string_view number, std::string& scratch) {
  char copy[64];
  std::string_view text;
  if (number.size() <= sizeof copy) {
    for (std::size_t i = 0; i < number.size(); ++i) copy[i] = number[i] == ',' ? '.' : number[i];
    text = std::string_view(copy, number.size());
  } else {
    scratch.assign(number.data(), number.size());
    for (char& c : scratch) {
      if (c == ',') c = '.';
    }
    text = scratch;
  }
  return Read(text);
}

enum class Look { Read, NoNumber, Unsure };

// What a byte can be in a number of a sheet, as a table: one look-up for
// each byte of most fields.
enum Kind : unsigned char { kOther, kDigit, kMark, kBlank, kOfANumber };
struct Kinds {
  Kind of[256] = {};
  constexpr Kinds() {
    for (char c = '0'; c <= '9'; ++c) of[static_cast<unsigned char>(c)] = kDigit;
    for (char c : {',', '.'}) of[static_cast<unsigned char>(c)] = kMark;
    for (char c : {' ', '\t', '\r', '\n'}) of[static_cast<unsigned char>(c)] = kBlank;
    for (char c : {'e', 'E', '+', '-'}) of[static_cast<unsigned char>(c)] = kOfANumber;
  }
};
constexpr Kinds kKinds;

Kind KindOf(char c) { return kKinds.of[static_cast<unsigned char>(c)]; }

// Most fields, at one look: blanks, a sign, digits and at most one mark,
// which is the decimal one and cannot be taken for a group mark; or a
// character that no number of a sheet holds (a catalogue item's blank
// before its parenthesis). Unsure for any other field, which the whole
// reading below then takes.
Look ReadQuickly(std::string_view field, DecimalMark mark, std::string& scratch, double& value) {
  const char* p = field.data();
  const char* const end = p + field.size();
  while (p != end && IsBlank(*p)) ++p;
  const char* const start = p;
  if (p != end && (*p == '-' || *p == '+')) ++p;
  const char* const digits = p;
  const char* at = nullptr;
  Kind kind = kBlank;
  for (; p != end; ++p) {
    kind = KindOf(*p);
    if (kind == kDigit) continue;
    if (kind != kMark || at != nullptr) break;
    at = p;
  }
  const char* const stop = p;
  if (p != end) {
    while (p != end && kind == kBlank) kind = ++p == end ? kBlank : KindOf(*p);
    if (p != end) return kind == kOther ? Look::NoNumber : Look::Unsure;
  }
  if (stop == digits || (at != nullptr && stop - digits == 1)) return Look::Unsure;
  const std::string_view number_text(start, static_cast<std::size_t>(stop - start));
  if (at == nullptr) {
    value = Read(number_text);
    return Look::Read;
  }
  if (*at == '.') {
    if (mark == DecimalMark::Comma) return Look::Unsure;
    // "1.250" may be a grouping.
    if (mark == DecimalMark::Either && stop - at == 4 && at - digits <= 3 && *digits != '0') {
      return Look::Unsure;
    }
    value = Read(number_text);
    return Look::Read;
  }
  if (mark == DecimalMark::Point) return Look::Unsure;
  value = ReadWithDecimalComma(number_text, scratch);
  return Look::Read;
}

}  // namespace

bool ReadPlainSheetNumber(std::string_view field, DecimalMark mark, std::string& scratch,
                          double& value) {
  return ReadQuickly(field, mark, scratch, value) == Look::Read;
}

namespace {

// A number's parts after its sign: the mantissa of digits, periods and
// commas, and the exponent after it.
struct Parts {
  std::string_view mantissa;
  std::string_view exponent;
  std::size_t commas = 0;
  std::size_t periods = 0;
};

// False where the field has other characters or no digit.
bool SplitParts(std::string_view field, Parts& parts) {
  std::size_t end = 0;
  bool digits = false;
  for (; end < field.size(); ++end) {
    const char c = field[end];
    if (IsDigit(c)) {
      digits = true;
    } else if (c == ',') {
      ++parts.commas;
    } else if (c == '.') {
      ++parts.periods;
    } else {
      break;
    }
  }
  parts.mantissa = field.substr(0, end);
  parts.exponent = field.substr(end);
  if (!parts.exponent.empty()) {
    std::size_t at = 1;
    if (parts.exponent[0] != 'e' && parts.exponent[0] != 'E') return false;
    if (at < parts.exponent.size() && (parts.exponent[at] == '-' || parts.exponent[at] == '+')) {
      ++at;
    }
    if (at == parts.exponent.size() || !AllDigits(parts.exponent.substr(at))) return false;
  }
  return digits;
}

// "1.250" without a decimal mark given: a decimal point, or a thousand and
// a quarter grouped? Its two readings, or false for a plain decimal point.
bool ReadTwoWays(const Parts& parts, std::string& scratch, SheetNumber& number) {
  const std::string_view mantissa = parts.mantissa;
  const std::size_t point = mantissa.find('.');
  if (point < 1 || point > 3 || mantissa[0] == '0' || mantissa.size() - point - 1 != 3) {
    return false;
  }
  const std::size_t sign = scratch.size();
  scratch.append(mantissa.data(), point).append(mantissa.substr(point + 1)).append(parts.exponent);
  number.as_grouped = Read(scratch);
  scratch.resize(sign);
  scratch.append(mantissa).append(parts.exponent);
  number.as_decimal = Read(scratch);
  number.kind = SheetNumber::Kind::Ambiguous;
  return true;
}

// The number with its decimal and group marks as given; Misplaced where
// they stand where no sheet puts them. scratch holds the sign.
SheetNumber ReadWithMarks(std::string_view number_text, const Parts& parts, char decimal,
                          char group, std::string& scratch) {
  SheetNumber number;
  number.kind = SheetNumber::Kind::Misplaced;
  const std::string_view mantissa = parts.mantissa;
  const std::size_t decimals = decimal == ',' ? parts.commas : parts.periods;
  const std::size_t groups = decimal == ',' ? parts.periods : parts.commas;
  // Two decimal marks, or a group mark after the decimal one.
  if (decimals > 1 || (decimals == 1 && groups > 0 &&
                       mantissa.find(group, mantissa.find(decimal)) != std::string_view::npos)) {
    return number;
  }
  number.kind = SheetNumber::Kind::Number;
  // No group mark: the text is the number but for its decimal mark.
  if (groups == 0) {
    number.value = decimal == '.' || decimals == 0 ? Read(number_text)
                                                   : ReadWithDecimalComma(number_text, scratch);
    return number;
  }
  const std::size_t at = mantissa.find(decimal);
  number.kind = SheetNumber::Kind::Misplaced;
  if (!AppendWhole(scratch, mantissa.substr(0, at), group)) return number;
  if (at != std::string_view::npos) {
    const std::string_view fraction = mantissa.substr(at + 1);
    if (!AllDigits(fraction)) return number;
    scratch += '.';
    scratch += fraction;
  }
  scratch += parts.exponent;
  number.value = Read(scratch);
  number.kind = SheetNumber::Kind::Number;
  return number;
}

}  // namespace

SheetNumber ReadSheetNumber(std::string_view field, DecimalMark mark, std::string& scratch) {
  SheetNumber number;
  switch (ReadQuickly(field, mark, scratch, number.value)) {
    case Look::Read:
      number.kind = SheetNumber::Kind::Number;
      return number;
    case Look::NoNumber:
      return number;
    case Look::Unsure:
      break;
  }
  field = conversions::TrimBlanks(field);
  const std::string_view number_text = field;  // with its sign
  scratch.clear();
  if (!field.empty() && (field.front() == '-' || field.front() == '+')) {
    scratch += field.front();
    field.remove_prefix(1);
  }
  Parts parts;
  if (!SplitParts(field, parts)) return {};
  if (mark == DecimalMark::Point) return ReadWithMarks(number_text, parts, '.', ',', scratch);
  if (mark == DecimalMark::Either && parts.commas == 0 && parts.periods == 1) {
    if (ReadTwoWays(parts, scratch, number)) return number;
    return ReadWithMarks(number_text, parts, '.', ',', scratch);
  }
  return ReadWithMarks(number_text, parts, ',', '.', scratch);
}

}  // namespace console
