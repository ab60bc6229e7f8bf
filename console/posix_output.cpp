// Output on POSIX systems: the bytes as they are, UTF-8 for a terminal in a
// UTF-8 locale and for a file or a pipe alike.

#include <cstdio>
#include <string_view>

#include "console/streams.h"

namespace console {

bool WriteAll(std::FILE* stream, std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return std::fflush(stream) == 0 && written;
}

}  // namespace console
