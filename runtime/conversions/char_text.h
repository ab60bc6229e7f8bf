#pragma once

// One-character text from a character code of the Turkish Windows code page
// (1254), as UTF-8: 34 gives the inch mark ", 65 gives "A", 0xFD gives "ı".
// Codes outside 0 to 255 raise an invalid-argument error.

#include <string>

namespace conversions {

std::string CharText(int code);

}  // namespace conversions
