// The console program on Windows: the arguments as the system holds them,
// in UTF-16, turned into UTF-8; the decimal separator of the user's locale
// settings; standard streams that pass bytes unchanged (win32_output.cpp
// says in what encoding each output goes where).

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/command_line.h"

namespace {

std::string Utf8(const wchar_t* text, int length) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

std::string LocaleDecimalSeparator() {
  wchar_t separator[8];
  const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
  if (length <= 1) return ".";
  return Utf8(separator, length - 1);  // without the terminating zero
}

// Bytes pass unchanged: no CR added before LF, no Ctrl+Z read as the end.
void PrepareStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  PrepareStandardStreams();
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8(argv[i], -1).c_str());
  return console::Run(arguments, LocaleDecimalSeparator(), console::Streams{});
}
