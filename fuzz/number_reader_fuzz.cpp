// The number reader against the C library's strtod in the "C" locale, an
// independent correctly rounding reader: the prefix the reader claims is one
// number to strtod as well, with the same value, and strtod reads no further
// except where its grammar is wider (hexadecimal, "inf", "nan").

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "runtime/conversions/number_reader.h"
#include "runtime/conversions/runtime_error.h"

namespace {

bool IsOurBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start < text.size() && IsOurBlank(text[start])) ++start;
  // strtod skips more kinds of blank than the reader does and stops at a NUL.
  const std::string rest = text.substr(start);
  const bool comparable = !rest.empty() && std::strchr(" \t\n\v\f\r", rest[0]) == nullptr;

  char* end = nullptr;
  errno = 0;
  const double reference = std::strtod(rest.c_str(), &end);
  const bool reference_overflow = errno == ERANGE && std::isinf(reference);
  const std::size_t reference_length = static_cast<std::size_t>(end - rest.c_str());

  conversions::ScannedNumber read;
  try {
    read = conversions::ScanNumber(text);
  } catch (const conversions::RuntimeError& error) {
    FUZZ_CHECK(error.code() == conversions::ErrorCode::Overflow, "error %s", error.what());
    FUZZ_CHECK(!comparable || reference_overflow, "overflow where strtod read %.17g", reference);
    return 0;
  }
  FUZZ_CHECK(std::isfinite(read.value), "value %g", read.value);
  FUZZ_CHECK(read.length <= text.size(), "length %zu of %zu", read.length, text.size());

  if (read.length == 0) {
    FUZZ_CHECK(read.value == 0.0 && !std::signbit(read.value), "no number but %g", read.value);
    // strtod may still read "inf", "nan", "0x..." or a sign with those.
    return 0;
  }
  FUZZ_CHECK(comparable, "a number after a blank the reader does not skip");
  const std::string claimed = text.substr(start, read.length - start);
  char* claimed_end = nullptr;
  errno = 0;
  const double claimed_value = std::strtod(claimed.c_str(), &claimed_end);
  FUZZ_CHECK(static_cast<std::size_t>(claimed_end - claimed.c_str()) == claimed.size(),
             "strtod reads only part of \"%s\"", claimed.c_str());
  FUZZ_CHECK(!(errno == ERANGE && std::isinf(claimed_value)), "strtod overflows on \"%s\"",
             claimed.c_str());
  FUZZ_CHECK(claimed_value == read.value && std::signbit(claimed_value) == std::signbit(read.value),
             "\"%s\" reads as %.17g, strtod gives %.17g", claimed.c_str(), read.value,
             claimed_value);

  // Where strtod reads further, it is on a form the reader leaves out: a
  // hexadecimal number after "0x".
  if (reference_length != claimed.size()) {
    const char next = rest[claimed.size()];
    FUZZ_CHECK(reference_length > claimed.size() && (next == 'x' || next == 'X'),
               "strtod reads %zu characters of \"%s\", the reader %zu", reference_length,
               rest.c_str(), claimed.size());
  }
  return 0;
}
