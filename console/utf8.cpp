#include "console/utf8.h"

#include <cstddef>

#include <string>
#include "request/quoted_text.h"

namespace console {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at the start of bytes, 0 if there
// is none (an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t SequenceLength(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

// Whether bytes, shorter than a sequence, are the start of a valid one.
bool IsCutSequence(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > 3) return false;
  // The sequence made whole with the smallest byte each place allows.
  std::string whole(bytes);
  const unsigned char lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  while (whole.size() < length) {
    const bool second = whole.size() == 1;
    whole += static_cast<char>(second && lead == 0xE0   ? 0xA0
                               : second && lead == 0xF0 ? 0x90
                                                        : 0x80);
  }
  return bytes.size() < length && SequenceLength(whole) == length;
}

bool IsAscii(std::string_view bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  if (IsAscii(bytes)) return true;
  while (!bytes.empty()) {
    const std::size_t length = SequenceLength(bytes);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

bool IsValidUtf8Start(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t length = SequenceLength(bytes);
    if (length == 0) return IsCutSequence(bytes);
    bytes.remove_prefix(length);
  }
  return true;
}

void AppendValidUtf8(std::string& out, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t length = SequenceLength(bytes);
    if (length == 0) {
      out += kReplacement;
      bytes.remove_prefix(1);
    } else {
      out.append(bytes.data(), length);
      bytes.remove_prefix(length);
    }
  }
}

void AppendQuoted(std::string& out, std::string_view text) {
  std::string valid;
  AppendValidUtf8(valid, text);
  out += '"';
  for (char c : valid) request::AppendQuotedByte(out, c);
  out += '"';
}

}  // namespace console
