#pragma once

// What became of an entry's text when the number reader read it, in the
// words the window and the console both give. The reader takes the number
// at the start of a text and ignores the rest, so "7,5" reads as 7, "12 m"
// as 12 and "abc" as 0; the result is still computed from what was read, and
// these words say so. Nothing is said where a text is read whole: a number
// with blanks around it (" 7" of the pressure list) and, for the diameter,
// a pipe-size item of the catalogue ("53.0  (2\", DN 50)").

#include <array>
#include <string>
#include <string_view>

namespace request {

enum class Entry { Flow, Length, Diameter, Pressure };

// In the order the calculation reads them.
inline constexpr std::array<Entry, 4> kEntries = {Entry::Flow, Entry::Length, Entry::Diameter,
                                                  Entry::Pressure};

// The entry's name, its caption without the colon: "Serbest Hava Debisi",
// "Boru Uzunluğu", "Boru İç Çapı", "Giriş Basıncı".
std::string_view EntryName(Entry entry);

// A quick yes for most texts: an ASCII number with blanks around it, not
// shaped like a thousands grouping, or a catalogue item as the diameter.
// False means only that ReadingWarning has to look.
bool ReadWhole(Entry entry, std::string_view text);

// "" where the text is read whole, else one sentence beginning "Uyarı: "
// with the entry's name, what was typed and what was read:
//   "Uyarı: Boru İç Çapı boş; 0 olarak okundu."
//   "Uyarı: Giriş Basıncı 7,5 yazıldı, 7 olarak okundu; ondalık ayırıcı noktadır."
//   "Uyarı: Boru Uzunluğu \"12 m\" yazıldı, 12 olarak okundu; \"m\" yok sayıldı."
//   "Uyarı: Serbest Hava Debisi \"abc\" yazıldı, sayı yok; 0 olarak okundu."
//   "Uyarı: Serbest Hava Debisi \"１０\" yazıldı, 0 olarak okundu; U+FF11 ASCII
//    değil: yalnızca ASCII rakamlar, boşluk, nokta ve işaretler okunur."
//   "Uyarı: Boru Uzunluğu 1.000 yazıldı, 1 olarak okundu; nokta ondalık
//    ayırıcıdır, binlik ayırıcı değil."
// A text whose number is beyond the double range gets none: the calculation
// fails on it.
std::string ReadingWarning(Entry entry, std::string_view text);

// Why a computed loss is no grade, "" when it is one: the length, diameter
// or pressure that is zero or negative, "Boru İç Çapı sıfır" or "Boru
// Uzunluğu sıfır, Giriş Basıncı negatif", in reading order. A zero flow is
// a grade: no air, no loss.
std::string NoGradeReason(float length, float diameter, float pressure);

}  // namespace request
