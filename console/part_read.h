#pragma once

// What the console says about an entry text that the number reader takes
// otherwise than its user may mean. The reader reads the number at the start
// of a text and ignores the rest, as in the window; the window cannot say so
// without changing its look, the console warns on standard error:
//   - a text read only in part: "7,5" as 7, "12 m" as 12, "5abc" as 5;
//   - a text with no number at its start but other characters: "abc" as 0;
//   - a text that looks like a thousands grouping: "1.000" reads as 1.
// No warning for what the window's own lists offer or a user types as
// meant: an empty or blank text (0, as an empty entry), blanks around a
// number (" 7" of the pressure list), and a pipe-size item, whose text after
// the number is the catalogue's (53.0  (2", DN 50), or 53  (2", DN 50)).

#include <string>
#include <string_view>

namespace console {

enum class Entry { Flow, Length, Diameter, Pressure };

// The entry's name in the warnings: "debi", "uzunluk", "çap", "basınç".
std::string_view EntryName(Entry entry);

// A plain number with blanks around it, such as "10" or " 7.5", which the
// reader reads whole and which gets no warning. ASCII only.
bool IsPlainNumber(std::string_view text);

// A text that gets no warning, known without a second look: a plain
// number, or for the diameter a catalogue item as its list writes it.
bool ReadAsMeant(Entry entry, std::string_view text);

// The warning for text read as the entry's value, without the "uyarı: "
// before it, or an empty text when there is nothing to say. A text whose
// number is beyond the double range gets none: the calculation fails on it.
std::string PartReadWarning(Entry entry, std::string_view text);

}  // namespace console
