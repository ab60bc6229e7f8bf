// Output on Windows: to a console window as UTF-16 through WriteConsoleW,
// which shows every Turkish letter whatever the console's code page; to a
// file or a pipe as the UTF-8 bytes themselves (the streams are binary).

#include <windows.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "console/streams.h"

namespace console {
namespace {

// The console behind a stream, or nullptr for a file or a pipe.
HANDLE ConsoleOf(std::FILE* stream) {
  const intptr_t handle = _get_osfhandle(_fileno(stream));
  if (handle == -1) return nullptr;
  DWORD mode = 0;
  HANDLE h = reinterpret_cast<HANDLE>(handle);
  return GetConsoleMode(h, &mode) ? h : nullptr;
}

bool WriteToConsole(HANDLE console, std::string_view text) {
  if (text.empty()) return true;
  const int length = static_cast<int>(text.size());
  const int wide_length = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  if (wide_length <= 0) return false;
  std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), wide_length);
  const wchar_t* next = wide.data();
  DWORD left = static_cast<DWORD>(wide.size());
  while (left > 0) {
    DWORD written = 0;
    if (!WriteConsoleW(console, next, left, &written, nullptr) || written == 0) return false;
    next += written;
    left -= written;
  }
  return true;
}

}  // namespace

bool WriteAll(std::FILE* stream, std::string_view text) {
  if (HANDLE console = ConsoleOf(stream)) {
    return std::fflush(stream) == 0 && WriteToConsole(console, text);
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return std::fflush(stream) == 0 && written;
}

}  // namespace console
