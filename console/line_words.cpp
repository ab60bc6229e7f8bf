#include "console/line_words.h"

#include <string_view>

namespace console {
namespace {

// The locative suffix follows the last word of the number as it is said:
// the units (bir, iki, üç...), else the tens (on, yirmi, otuz...), else
// yüz, else the name of the last group of three (bin, milyon, milyar...).
std::string_view Locative(std::size_t number) {
  static constexpr std::string_view kUnits[] = {"da", "de", "de", "te", "te",
                                                "te", "da", "de", "de", "da"};
  static constexpr std::string_view kTens[] = {"",   "da", "de", "da", "ta",
                                               "de", "ta", "te", "de", "da"};
  if (number == 0) return kUnits[0];  // sıfır
  if (number % 10 != 0) return kUnits[number % 10];
  if (number % 100 != 0) return kTens[number / 10 % 10];
  if (number % 1000 != 0) return "de";  // yüz
  number /= 1000;
  if (number % 1000 != 0) return "de";  // bin
  return "da";                          // milyon, milyar, trilyon...
}

}  // namespace

std::string AtLine(std::size_t line) {
  return "satır " + std::to_string(line) + "'" + std::string(Locative(line));
}

std::string UnclosedQuoteMessage(std::size_t line) {
  return "tırnak kapanmadı: " + AtLine(line) +
         " açılan tırnak işareti kapatılmamış. Sonraki satırlar kendi başlarına okundu.";
}

}  // namespace console
