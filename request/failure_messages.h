#pragma once

// The words a user reads when a calculation fails, in the window's message
// and on the console's standard error alike.

#include <string_view>

#include "runtime/conversions/runtime_error.h"

namespace request {

inline constexpr std::string_view kInvalidArgumentMessage =
    "Geçersiz değer: bu girişlerle hesap yapılamaz.\n"
    "Serbest hava debisi negatif olamaz.";
inline constexpr std::string_view kOverflowMessage =
    "Sayı çok büyük: girilen bir değer ya da sonuç gösterilemeyecek kadar büyük.\n"
    "Çok küçük bir çap ya da basınç, çok büyük bir debi ya da uzunluk buna yol açar.";
inline constexpr std::string_view kDivisionByZeroMessage =
    "Sıfıra bölme: bu girişlerle hesap yapılamaz.";
inline constexpr std::string_view kUnexpectedFailureMessage =
    "Beklenmeyen bir hata oluştu; hesap yapılamadı.";

// The four, by error.
inline constexpr conversions::ErrorWords kFailureWords = {
    kInvalidArgumentMessage, kOverflowMessage, kDivisionByZeroMessage, kUnexpectedFailureMessage};

inline std::string_view FailureMessage(conversions::ErrorCode code) {
  return conversions::WordsFor(code, kFailureWords);
}

}  // namespace request
