#pragma once

// UTF-8, as the program holds its texts, to and from UTF-16, as Windows
// takes them.

#include <string>
#include <string_view>

namespace runtime::win32 {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace runtime::win32
