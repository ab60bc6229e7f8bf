#include "request/comma_warning.h"

#include "runtime/conversions/number_reader.h"

namespace request {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string CommaWarning(std::string_view entry_name, std::string_view text) {
  const std::size_t end = runtime::ScanNumber(text).length;
  if (end == 0 || end + 1 >= text.size() || text[end] != ',' || !IsDigit(text[end + 1])) return {};
  std::size_t start = 0;
  while (IsBlank(text[start])) ++start;
  std::size_t typed_end = end + 1;
  while (typed_end < text.size() && IsDigit(text[typed_end])) ++typed_end;
  std::string words = "Uyarı: ";
  words += entry_name;
  words += " ";
  words += text.substr(start, typed_end - start);
  words += " yazıldı, ";
  words += text.substr(start, end - start);
  words += " olarak okundu; ondalık ayırıcı noktadır.";
  return words;
}

}  // namespace request
