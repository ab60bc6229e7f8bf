#include "request/entry_reading.h"

#include <cstddef>
#include <cstdint>

#include "request/pipe_sizes.h"
#include "request/quoted_text.h"
#include "runtime/conversions/number_reader.h"
#include "runtime/conversions/runtime_error.h"

namespace request {
namespace {

using conversions::IsBlank;
using conversions::IsDigit;

using conversions::TrimBlanks;

// One to three digits, the first not 0, a period and three digits: how a
// thousand is written with Turkish grouping (1.000), which reads as 1.
bool GroupedShape(std::size_t integer_digits, char first_digit, bool point, std::size_t decimals) {
  return point && decimals == 3 && integer_digits >= 1 && integer_digits <= 3 && first_digit != '0';
}

struct PlainShape {
  bool plain = false;  // blanks, a sign, digits with at most one period, blanks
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

bool IsCatalogueItem(std::string_view text) {
  for (const PipeSize& size : kPipeSizes) {
    const std::string_view before = size.before_inch_mark;
    const std::string_view after = size.after_inch_mark;
    if (text.size() == before.size() + 1 + after.size() &&
        text.substr(0, before.size()) == before && text[before.size()] == '"' &&
        text.substr(before.size() + 1) == after) {
      return true;
    }
  }
  return false;
}

// The text after an item's number, for a diameter typed as "53  (2\", DN 50)".
bool IsCatalogueTail(double diameter, std::string_view rest) {
  for (const PipeSize& size : kPipeSizes) {
    const std::string item = PipeSizeItem(size);
    const conversions::ScannedNumber number = conversions::ScanNumber(item);
    if (number.value == diameter && rest == std::string_view(item).substr(number.length)) {
      return true;
    }
  }
  return false;
}

// The code point of the UTF-8 sequence at text[i], and its length; a byte
// that starts no sequence counts as one character of its own.
std::uint32_t CodePointAt(std::string_view text, std::size_t i, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (i + length > text.size()) length = 1;
  if (length == 1) return lead;
  std::uint32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (byte(i + k) & 0x3F);
  return code;
}

// Characters a pasted text may hold where the reader wants an ASCII digit,
// sign, period or blank: other digits, minus and dash signs, other spaces.
bool LooksLikePartOfANumber(std::uint32_t c) {
  const auto in = [c](std::uint32_t low, std::uint32_t high) { return c >= low && c <= high; };
  return c == 0x00A0 || in(0x2000, 0x200B) || c == 0x202F || c == 0x205F || c == 0x3000 ||
         c == 0xFEFF ||  // spaces
         in(0x2010, 0x2015) || c == 0x2212 || c == 0xFE63 || c == 0xFF0B || c == 0xFF0D ||  // signs
         c == 0xFF0E || c == 0x066B || c == 0x00B7 ||  // points
         in(0xFF10, 0xFF19) || in(0x0660, 0x0669) || in(0x06F0, 0x06F9) || in(0x0966, 0x096F) ||
         c == 0x00B2 || c == 0x00B3 || c == 0x00B9 || in(0x2070, 0x2079) || in(0x2080, 0x2089);
}

// The first such character in text, 0 for none.
std::uint32_t FirstLookAlike(std::string_view text) {
  std::size_t length = 1;
  for (std::size_t i = 0; i < text.size(); i += length) {
    const std::uint32_t c = CodePointAt(text, i, length);
    if (c >= 0x80 && LooksLikePartOfANumber(c)) return c;
  }
  return 0;
}

void AppendCodePointName(std::string& out, std::uint32_t c) {
  constexpr char kHex[] = "0123456789ABCDEF";
  out += "U+";
  for (int shift = c > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
}

// A typed text in double quotes, on one line and not too long to be read
// out: control characters escaped, at most 40 characters, then "…".
void AppendQuoted(std::string& out, std::string_view text) {
  constexpr std::size_t kShownCharacters = 40;
  out += '"';
  std::size_t length = 1;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); i += length, ++characters) {
    if (characters == kShownCharacters) {
      out += "…";
      break;
    }
    CodePointAt(text, i, length);
    if (length == 1) {
      AppendQuotedByte(out, text[i]);
    } else {
      out.append(text.substr(i, length));
    }
  }
  out += '"';
}

std::string Typed(Entry entry, std::string_view typed) {
  std::string words = "Uyarı: ";
  words += EntryName(entry);
  words += ' ';
  AppendQuoted(words, typed);
  words += " yazıldı, ";
  return words;
}

}  // namespace

std::string_view EntryName(Entry entry) {
  switch (entry) {
    case Entry::Flow:
      return "Serbest Hava Debisi";
    case Entry::Length:
      return "Boru Uzunluğu";
    case Entry::Diameter:
      return "Boru İç Çapı";
    case Entry::Pressure:
      return "Giriş Basıncı";
  }
  return "";
}

bool ReadWhole(Entry entry, std::string_view text) {
  const PlainShape shape = ShapeOf(text);
  return (shape.plain && !shape.grouped) || (entry == Entry::Diameter && IsCatalogueItem(text));
}

std::string ReadingWarning(Entry entry, std::string_view text) {
  if (ReadWhole(entry, text)) return {};
  conversions::ScannedNumber number;
  try {
    number = conversions::ScanNumber(text);
  } catch (const conversions::RuntimeError&) {
    return {};
  }
  const std::string_view typed = TrimBlanks(text);
  const std::string_view read = TrimBlanks(text.substr(0, number.length));
  const std::string_view rest = text.substr(number.length);
  const std::string_view read_as = number.length == 0 ? std::string_view("0") : read;
  const std::uint32_t look_alike = FirstLookAlike(rest);

  std::string words;
  if (typed.empty()) {
    words = "Uyarı: ";
    words += EntryName(entry);
    words += " boş; 0 olarak okundu.";
  } else if (look_alike != 0) {
    words = Typed(entry, typed);
    words += read_as;
    words += " olarak okundu; ";
    AppendCodePointName(words, look_alike);
    words += " ASCII değil: yalnızca ASCII rakamlar, boşluk, nokta ve işaretler okunur.";
  } else if (number.length == 0) {
    words = Typed(entry, typed) + "sayı yok; 0 olarak okundu.";
  } else if (TrimBlanks(rest).empty()) {
    // Read whole; said only of a number shaped like a thousands grouping.
    if (!ShapeOf(read).grouped) return {};
    words = "Uyarı: ";
    words += EntryName(entry);
    words += ' ';
    words += read;
    words += " yazıldı, ";
    words += read.substr(0, read.find('.'));
    words += " olarak okundu; nokta ondalık ayırıcıdır, binlik ayırıcı değil.";
  } else if (entry == Entry::Diameter && IsCatalogueTail(number.value, rest)) {
    return {};
  } else if (rest.size() >= 2 && rest[0] == ',' && IsDigit(rest[1])) {
    // A decimal comma: the number as typed, up to the comma's digits.
    std::size_t typed_end = 1;
    while (typed_end < rest.size() && IsDigit(rest[typed_end])) ++typed_end;
    words = "Uyarı: ";
    words += EntryName(entry);
    words += ' ';
    words += read;
    words += rest.substr(0, typed_end);
    words += " yazıldı, ";
    words += read;
    words += " olarak okundu; ondalık ayırıcı noktadır.";
  } else {
    words = Typed(entry, typed);
    words += read;
    words += " olarak okundu; ";
    AppendQuoted(words, TrimBlanks(rest));
    words += " yok sayıldı.";
  }
  return words;
}

std::string NoGradeReason(float length, float diameter, float pressure) {
  std::string reason;
  const auto check = [&reason](Entry entry, float value) {
    if (value > 0.0f) return;
    if (!reason.empty()) reason += ", ";
    reason += EntryName(entry);
    reason += value < 0.0f ? " negatif" : " sıfır";
  };
  check(Entry::Length, length);
  check(Entry::Diameter, diameter);
  check(Entry::Pressure, pressure);
  return reason;
}

}  // namespace request
