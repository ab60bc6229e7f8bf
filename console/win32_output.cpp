// Output on Windows, by where it goes and what it is:
//   - to a console window, text and CSV rows alike: UTF-16 through
//     WriteConsoleW, which shows every Turkish letter whatever the
//     console's code page;
//   - text to a file or a pipe: the bytes of the console's output code page
//     (857 in a Turkish cmd; the OEM code page, which a console starts
//     with, when the program has none), which is what type, more and
//     findstr read it as;
//   - CSV rows to a file or a pipe: the UTF-8 bytes themselves after a
//     UTF-8 byte order mark, by which Excel reads them as UTF-8 rather than
//     in the ANSI code page (1254 in Turkey).
// The streams are binary: nothing is added or taken away on the way.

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

std::wstring Wide(std::string_view text) {
  const int length = static_cast<int>(text.size());
  const int wide_length = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wide_length > 0 ? wide_length : 0), L'\0');
  if (wide_length > 0) {
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), wide_length);
  }
  return wide;
}

bool WriteToConsole(HANDLE console, std::string_view text) {
  if (text.empty()) return true;
  const std::wstring wide = Wide(text);
  if (wide.empty()) return false;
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

bool WriteBytes(std::FILE* stream, std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  return std::fflush(stream) == 0 && written;
}

// The code page text is read in from a file or a pipe.
UINT TextCodePage() {
  const UINT console = GetConsoleOutputCP();
  return console != 0 ? console : GetOEMCP();
}

// Text in a code page; a letter it lacks becomes the code page's nearest,
// else its default character.
std::string InCodePage(std::string_view text, UINT code_page) {
  if (code_page == CP_UTF8 || text.empty()) return std::string(text);
  const std::wstring wide = Wide(text);
  const int length = static_cast<int>(wide.size());
  const int size =
      WideCharToMultiByte(code_page, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) {
    WideCharToMultiByte(code_page, 0, wide.data(), length, out.data(), size, nullptr, nullptr);
  }
  return out;
}

}  // namespace

bool WriteAll(std::FILE* stream, std::string_view text) {
  if (HANDLE console = ConsoleOf(stream)) {
    return std::fflush(stream) == 0 && WriteToConsole(console, text);
  }
  return WriteBytes(stream, InCodePage(text, TextCodePage()));
}

bool WriteRows(std::FILE* stream, std::string_view rows) {
  if (HANDLE console = ConsoleOf(stream)) {
    return std::fflush(stream) == 0 && WriteToConsole(console, rows);
  }
  return WriteBytes(stream, rows);
}

bool MarksRows(std::FILE* stream, bool) { return ConsoleOf(stream) == nullptr; }

}  // namespace console
