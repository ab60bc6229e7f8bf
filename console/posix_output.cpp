// Output on POSIX systems: the bytes as they are, UTF-8 for a terminal in a
// UTF-8 locale and for a file or a pipe alike, text and CSV rows alike; the
// rows marked as UTF-8 only where the input was marked or not UTF-8.

#include <cstdio>
#include <string_view>

#include "console/streams.h"

namespace console {

bool WriteAll(std::FILE* stream, std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return std::fflush(stream) == 0 && written;
}

bool WriteRows(std::FILE* stream, std::string_view rows) { return WriteAll(stream, rows); }

bool MarksRows(std::FILE*, bool input_calls_for_mark) { return input_calls_for_mark; }

}  // namespace console
