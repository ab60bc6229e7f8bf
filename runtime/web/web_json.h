#pragma once

// A JSON object written field by field, which the page's side reads with
// JSON.parse: one object with named fields in place of many positional
// arguments. Texts pass as UTF-8, escaped; numbers to 20 decimals, so every
// length of a thousandth of a pixel or more reads back as the same double.

#include <string>
#include <string_view>
#include <vector>

namespace runtime::web {

class JsonObject {
 public:
  JsonObject& Text(std::string_view name, std::string_view text);
  // An array of texts.
  JsonObject& Texts(std::string_view name, const std::vector<std::string_view>& texts);
  JsonObject& Number(std::string_view name, double number);
  JsonObject& Flag(std::string_view name, bool flag);
  JsonObject& Object(std::string_view name, const JsonObject& object);

  // The object's JSON text, whole.
  std::string Json() const { return json_ + '}'; }

 private:
  void Name(std::string_view name);

  std::string json_ = "{";
};

}  // namespace runtime::web
