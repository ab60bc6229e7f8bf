#pragma once

// What the words say of a comma typed for a decimal point. The number reader
// stops at a comma on purpose, so a typed 7,5 reads as 7; where a number is
// followed directly by a comma and a digit, the user most likely meant a
// decimal comma and is told what was read. A plain number, a list item and
// a comma that no digit follows give no warning.

#include <string>
#include <string_view>

namespace request {

// "Uyarı: Giriş Basıncı 7,5 yazıldı, 7 olarak okundu; ondalık ayırıcı
// noktadır." for the entry named "Giriş Basıncı" holding " 7,5"; empty where
// there is nothing to say. The typed and the read number are quoted as
// typed, without the blanks before them.
std::string CommaWarning(std::string_view entry_name, std::string_view text);

}  // namespace request
