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
  while (!field.empty() && IsBlank(field.front())) field.remove_prefix(1);
  while (!field.empty() && IsBlank(field.back())) field.remove_suffix(1);
  const std::string_view number_text = field;  // with its sign
  scratch.clear();
  if (!field.empty() && (field.front() == '-' || field.front() == '+')) {
    scratch += field.front();
    field.remove_prefix(1);
  }
  // The mantissa: digits, periods and commas; then an exponent, if any.
  std::size_t end = 0;
  std::size_t commas = 0;
  std::size_t periods = 0;
  bool digits = false;
  for (; end < field.size(); ++end) {
    const char c = field[end];
    if (IsDigit(c)) {
      digits = true;
    } else if (c == ',') {
      ++commas;
    } else if (c == '.') {
      ++periods;
    } else {
      break;
    }
  }
  const std::string_view mantissa = field.substr(0, end);
  std::string_view exponent = field.substr(end);
  if (!exponent.empty()) {
    std::size_t at = 1;
    if (exponent[0] != 'e' && exponent[0] != 'E') return {};
    if (at < exponent.size() && (exponent[at] == '-' || exponent[at] == '+')) ++at;
    if (at == exponent.size() || !AllDigits(exponent.substr(at))) return {};
  }
  if (!digits) return {};

  number.kind = SheetNumber::Kind::Misplaced;
  char decimal = ',';
  char group = '.';
  if (mark == DecimalMark::Point) std::swap(decimal, group);
  const std::size_t decimals = decimal == ',' ? commas : periods;
  const std::size_t groups = decimal == ',' ? periods : commas;
  if (mark == DecimalMark::Either && commas == 0 && periods == 1) {
    // "1.250": a decimal point, or a thousand and a quarter grouped?
    const std::size_t point = mantissa.find('.');
    const bool grouping_shape =
        point >= 1 && point <= 3 && mantissa[0] != '0' && mantissa.size() - point - 1 == 3;
    if (grouping_shape) {
      const std::size_t sign = scratch.size();
      scratch.append(mantissa.data(), point).append(mantissa.substr(point + 1)).append(exponent);
      number.as_grouped = Read(scratch);
      scratch.resize(sign);
      scratch.append(mantissa).append(exponent);
      number.as_decimal = Read(scratch);
      number.kind = SheetNumber::Kind::Ambiguous;
      return number;
    }
    decimal = '.';
    group = ',';
  } else if (decimals > 1 ||
             (decimals == 1 && groups > 0 &&
              mantissa.find(group, mantissa.find(decimal)) != std::string_view::npos)) {
    return number;  // two decimal marks, or a group mark after the decimal one
  }
  // Most fields: no group mark, so the text is the number but for its
  // decimal mark.
  if (commas + periods == (decimal == ',' ? commas : periods)) {
    number.value = decimal == '.' || commas == 0 ? Read(number_text)
                                                 : ReadWithDecimalComma(number_text, scratch);
    number.kind = SheetNumber::Kind::Number;
    return number;
  }
  const std::size_t at = mantissa.find(decimal);
  if (!AppendWhole(scratch, mantissa.substr(0, at), group)) return number;
  if (at != std::string_view::npos) {
    const std::string_view fraction = mantissa.substr(at + 1);
    if (!AllDigits(fraction)) return number;
    scratch += '.';
    scratch += fraction;
  }
  scratch += exponent;
  number.value = Read(scratch);
  number.kind = SheetNumber::Kind::Number;
  return number;
}

}  // namespace console
