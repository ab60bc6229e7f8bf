#pragma once

// UTF-8 checks for what the console reads: the window's entries hold
// Unicode text, so bytes that are not UTF-8 are no text it could be given.

#include <string>
#include <string_view>

namespace console {

bool IsValidUtf8(std::string_view bytes);

// Valid UTF-8 but for a sequence that the end of bytes may cut short: the
// start of a longer text.
bool IsValidUtf8Start(std::string_view bytes);

// Appends bytes with each invalid sequence replaced by U+FFFD.
void AppendValidUtf8(std::string& out, std::string_view bytes);

// Appends a text for a message: in double quotes, made valid UTF-8, with
// line breaks, tabs and other control characters written as \n, \r, \t and
// \xNN so that the message stays on one line.
void AppendQuoted(std::string& out, std::string_view text);

}  // namespace console
