#pragma once

// A byte of a typed text as the words quote it, so that they stay on one
// line: a line break, carriage return and tab as \n, \r and \t, any other
// control character as \xNN, every other byte as it is.

#include <string>

namespace request {

inline void AppendQuotedByte(std::string& out, char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  if (c == '\n') {
    out += "\\n";
  } else if (c == '\r') {
    out += "\\r";
  } else if (c == '\t') {
    out += "\\t";
  } else if (byte < 0x20 || byte == 0x7F) {
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  } else {
    out += c;
  }
}

}  // namespace request
