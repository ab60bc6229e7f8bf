// The CSV input: any bytes, fed whole or in pieces of a size the input
// picks, give the same text, the same byte order mark on the answer and the
// same refusal; text made from UTF-16 or Windows-1254 is valid UTF-8 and
// holds no NUL. The start is made small, so that the fuzzer reaches past it.

#include <cstdint>
#include <string>

#include "console/csv_input.h"
#include "console/utf8.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr std::size_t kStart = 64;

struct Decoded {
  std::string text;
  bool marks = false;
  std::string refusal;
  bool operator==(const Decoded& other) const {
    return text == other.text && marks == other.marks && refusal == other.refusal;
  }
};

Decoded Decode(std::string_view bytes, std::size_t piece) {
  console::CsvInput input(kStart);
  Decoded decoded;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    decoded.text += input.Take(bytes.substr(at, piece));
  }
  decoded.text += input.Finish();
  decoded.marks = input.MarksOutput();
  if (input.Refused()) decoded.refusal = input.Refusal();
  return decoded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const Decoded whole = Decode(input, size + 1);
  const std::size_t piece = size == 0 ? 1 : data[0] % 16 + 1;
  FUZZ_CHECK(whole == Decode(input, piece), "the text differs in pieces of %zu", piece);
  FUZZ_CHECK(whole.refusal.empty() || whole.text.empty(), "text given with a refusal");
  const bool utf8_mark = input.substr(0, 3) == "\xEF\xBB\xBF";
  if (whole.marks && !utf8_mark) {
    FUZZ_CHECK(console::IsValidUtf8(whole.text), "made text that is not UTF-8");
    FUZZ_CHECK(whole.text.find('\0') == std::string::npos, "made text with a NUL");
  }
  return 0;
}
