#pragma once

// Words about a line of the input, for the messages of the CSV form.

#include <cstddef>
#include <string>

namespace console {

// "satır 3'te", "satır 6'da": the number read aloud takes the suffix.
std::string AtLine(std::size_t line);

// Why a row whose quote was left open fails.
std::string UnclosedQuoteMessage(std::size_t line);

}  // namespace console
