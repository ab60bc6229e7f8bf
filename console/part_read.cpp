#include "console/part_read.h"

#include <array>
#include <cstddef>

#include "console/utf8.h"
#include "request/pipe_sizes.h"
#include "runtime/conversions/list_item_text.h"
#include "runtime/conversions/number_reader.h"
#include "runtime/conversions/runtime_error.h"
#include "runtime/conversions/single.h"

namespace console {
namespace {

// The blanks that the number reader skips before a number.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool AllBlanks(std::string_view text) { return TrimBlanks(text).empty(); }

// One to three digits, the first not 0, a period and three digits: how a
// thousand is written with Turkish grouping (1.000), which reads as 1.
bool GroupedShape(std::size_t integer_digits, char first_digit, bool point, std::size_t decimals) {
  return point && decimals == 3 && integer_digits >= 1 && integer_digits <= 3 && first_digit != '0';
}

// The parts of a text that holds a plain number: blanks, a sign, digits
// with at most one period, blanks.
struct PlainShape {
  bool plain = false;
  bool grouped = false;
};

PlainShape ShapeOf(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && IsBlank(*p)) ++p;
  if (p != end && (*p == '-' || *p == '+')) ++p;
  const char* const first = p;
  while (p != end && IsDigit(*p)) ++p;
  const std::size_t integer_digits = static_cast<std::size_t>(p - first);
  bool point = false;
  std::size_t decimals = 0;
  if (p != end && *p == '.') {
    point = true;
    const char* const after = ++p;
    while (p != end && IsDigit(*p)) ++p;
    decimals = static_cast<std::size_t>(p - after);
  }
  if (integer_digits + decimals == 0) return {};
  while (p != end && IsBlank(*p)) ++p;
  if (p != end) return {};
  return {true, GroupedShape(integer_digits, *first, point, decimals)};
}

struct CatalogueTail {
  std::string item;  // the list's text
  double diameter = 0.0;
  std::string tail;  // the item's text after its number
};

const std::array<CatalogueTail, request::kPipeSizes.size()>& CatalogueTails() {
  static const auto tails = [] {
    std::array<CatalogueTail, request::kPipeSizes.size()> result;
    for (std::size_t i = 0; i < result.size(); ++i) {
      const std::string item = request::PipeSizeItem(request::kPipeSizes[i]);
      const runtime::ScannedNumber number = runtime::ScanNumber(item);
      result[i] = {item, number.value, item.substr(number.length)};
    }
    return result;
  }();
  return tails;
}

bool IsCatalogueTail(double diameter, std::string_view rest) {
  for (const CatalogueTail& item : CatalogueTails()) {
    if (item.diameter == diameter && item.tail == rest) return true;
  }
  return false;
}

bool IsCatalogueItem(std::string_view text) {
  // The items differ in their first bytes: most are told apart there.
  for (const CatalogueTail& item : CatalogueTails()) {
    if (item.item.size() == text.size() && item.item[0] == text[0] && item.item == text)
      return true;
  }
  return false;
}

std::string Start(Entry entry, std::string_view text) {
  std::string words(EntryName(entry));
  words += " metni ";
  AppendQuoted(words, text);
  return words;
}

}  // namespace

std::string_view EntryName(Entry entry) {
  switch (entry) {
    case Entry::Flow:
      return "debi";
    case Entry::Length:
      return "uzunluk";
    case Entry::Diameter:
      return "çap";
    case Entry::Pressure:
      return "basınç";
  }
  return "";
}

bool IsPlainNumber(std::string_view text) {
  const PlainShape shape = ShapeOf(text);
  return shape.plain && !shape.grouped;
}

bool ReadAsMeant(Entry entry, std::string_view text) {
  return IsPlainNumber(text) || (entry == Entry::Diameter && IsCatalogueItem(text));
}

std::string PartReadWarning(Entry entry, std::string_view text) {
  // Most texts: read whole, no second look needed.
  if (IsPlainNumber(text)) return {};
  runtime::ScannedNumber number;
  try {
    number = runtime::ScanNumber(text);
  } catch (const runtime::RuntimeError&) {
    return {};
  }
  const std::string_view read = TrimBlanks(text.substr(0, number.length));
  const std::string_view rest = text.substr(number.length);

  if (AllBlanks(rest)) {
    if (number.length == 0 || !ShapeOf(read).grouped) return {};
    // A few digits after a period are small enough for a single.
    std::string value = runtime::ListItemText(runtime::ToSingle(number.value));
    if (!value.empty() && value.front() == ' ') value.erase(0, 1);
    return Start(entry, text) + " " + value +
           " olarak hesaplandı: nokta ondalık ayırıcıdır, binlik ayırıcı değil.";
  }
  if (entry == Entry::Diameter && number.length > 0 && IsCatalogueTail(number.value, rest)) {
    return {};
  }
  if (number.length == 0) {
    return Start(entry, text) + " bir sayıyla başlamıyor: 0 olarak hesaplandı.";
  }
  std::string words = Start(entry, text) + " yalnızca kısmen okundu: ";
  AppendQuoted(words, read);
  words += " olarak hesaplandı, ";
  AppendQuoted(words, rest);
  words += " yok sayıldı.";
  // "7,5": the comma ends the number; the period is the decimal separator.
  if (rest.size() >= 2 && rest[0] == ',' && IsDigit(rest[1])) {
    std::string meant(read);
    meant += '.';
    meant += TrimBlanks(rest.substr(1));
    words += " Ondalık ayırıcı olarak nokta yazın: ";
    AppendQuoted(words, meant);
    words += '.';
  }
  return words;
}

}  // namespace console
