#include "runtime/web/web_json.h"

#include <cmath>

#include "runtime/conversions/decimal_digits.h"

namespace runtime::web {
namespace {

void AppendQuoted(std::string& json, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  json += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (c == '\n') {
      json += "\\n";
    } else if (byte < 0x20) {
      json += "\\u00";
      json += kHex[byte >> 4];
      json += kHex[byte & 15];
    } else {
      json += c;  // UTF-8 passes as it is
    }
  }
  json += '"';
}

}  // namespace

void JsonObject::Name(std::string_view name) {
  if (json_.size() > 1) json_ += ',';
  AppendQuoted(json_, name);
  json_ += ':';
}

JsonObject& JsonObject::Text(std::string_view name, std::string_view text) {
  Name(name);
  AppendQuoted(json_, text);
  return *this;
}

JsonObject& JsonObject::Texts(std::string_view name, const std::vector<std::string_view>& texts) {
  Name(name);
  json_ += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) json_ += ',';
    AppendQuoted(json_, texts[i]);
  }
  json_ += ']';
  return *this;
}

JsonObject& JsonObject::Number(std::string_view name, double number) {
  Name(name);
  if (!std::isfinite(number)) {
    json_ += "null";  // JSON has no word for them
    return *this;
  }
  // Whole numbers, most lengths among them, need no digit engine.
  if (std::trunc(number) == number && std::fabs(number) < 1e15) {
    json_ += std::to_string(static_cast<long long>(number));
    return *this;
  }
  if (std::signbit(number)) json_ += '-';
  std::string digits = conversions::FixedDigits(std::fabs(number), 20);
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.back() == '.') digits.pop_back();
  json_ += digits;
  return *this;
}

JsonObject& JsonObject::Flag(std::string_view name, bool flag) {
  Name(name);
  json_ += flag ? "true" : "false";
  return *this;
}

JsonObject& JsonObject::Object(std::string_view name, const JsonObject& object) {
  Name(name);
  json_ += object.Json();
  return *this;
}

}  // namespace runtime::web
