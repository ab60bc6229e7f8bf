#pragma once

// UTF-8, as the program holds its texts, to and from UTF-16, as Windows
// takes them; and the one text the backend asks of the user's settings.

#include <string>
#include <string_view>

namespace runtime::win32 {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// The decimal separator of the user's locale settings; "." where the system
// gives none.
std::string UserDecimalSeparator();

}  // namespace runtime::win32
