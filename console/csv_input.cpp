#include "console/csv_input.h"

#include <algorithm>

#include "console/utf8.h"

namespace console {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr std::string_view kTabsRefused =
    "girdinin alanları sekmeyle ayrılmış (Excel'in \"Unicode metin\" biçimi gibi), oysa alanlar "
    "noktalı virgülle (;) ayrılmalı. Dosyayı Excel'de \"CSV (virgülle ayrılmış)\" ya da \"CSV "
    "UTF-8\" olarak, LibreOffice'te alan ayırıcısı \";\" seçilmiş Metin CSV olarak kaydedin.";
constexpr std::string_view kCommasRefused =
    "girdinin alanları virgülle ayrılmış (İngilizce ayarlarla kaydedilmiş bir CSV gibi), oysa "
    "alanlar noktalı virgülle (;) ayrılmalı. Dosyayı Türkçe bölge ayarlarıyla Excel'de \"CSV "
    "(virgülle ayrılmış)\" olarak ya da LibreOffice'te alan ayırıcısı \";\" seçilmiş Metin CSV "
    "olarak kaydedin.";
constexpr std::string_view kNulRefused =
    "girdide NUL baytları var: dosya, bayt sırası işareti (BOM) olmadan kaydedilmiş UTF-16 metni "
    "gibi. Dosyayı \"CSV UTF-8\" olarak ya da BOM'lu UTF-16 olarak kaydedin.";

// Windows-1254 from 0x80 on: Latin-1 but for its Turkish letters, and
// Windows' own characters in 0x80-0x9F, some of them undefined.
struct Windows1254 {
  char32_t high[128] = {};
  constexpr Windows1254() {
    constexpr char32_t k80[32] = {
        0x20AC,       kReplacement, 0x201A,       0x0192, 0x201E, 0x2026, 0x2020,
        0x2021,       0x02C6,       0x2030,       0x0160, 0x2039, 0x0152, kReplacement,
        kReplacement, kReplacement, kReplacement, 0x2018, 0x2019, 0x201C, 0x201D,
        0x2022,       0x2013,       0x2014,       0x02DC, 0x2122, 0x0161, 0x203A,
        0x0153,       kReplacement, kReplacement, 0x0178};
    for (int i = 0; i < 32; ++i) high[i] = k80[i];
    for (int i = 32; i < 128; ++i) high[i] = static_cast<char32_t>(0x80 + i);
    high[0xD0 - 0x80] = 0x011E;  // Ğ
    high[0xDD - 0x80] = 0x0130;  // İ
    high[0xDE - 0x80] = 0x015E;  // Ş
    high[0xF0 - 0x80] = 0x011F;  // ğ
    high[0xFD - 0x80] = 0x0131;  // ı
    high[0xFE - 0x80] = 0x015F;  // ş
  }
};
constexpr Windows1254 kWindows1254;

char* PutUtf8(char* out, char32_t c) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

bool StartsWith(std::string_view bytes, std::string_view start) {
  return bytes.substr(0, start.size()) == start;
}

}  // namespace

std::string_view CsvInput::Take(std::string_view bytes) {
  if (Refused()) return {};
  if (encoding_ == Encoding::Unknown) {
    if (start_.empty() && bytes.size() >= start_size_) {
      TellEncoding(bytes.substr(0, start_size_), false);
    } else {
      start_.append(bytes);
      if (start_.size() < start_size_) return {};
      bytes = start_;
      TellEncoding(bytes.substr(0, start_size_), false);
    }
    if (Refused()) return {};
  } else if (!start_.empty()) {
    start_ = std::string();  // read the last time
  }
  return Read(bytes, false);
}

std::string_view CsvInput::Finish() {
  if (Refused()) return {};
  std::string_view bytes;
  if (encoding_ == Encoding::Unknown) {
    TellEncoding(start_, true);
    if (Refused()) return {};
    bytes = start_;
  }
  return Read(bytes, true);
}

// From the first bytes, or all of a shorter stream (whole).
void CsvInput::TellEncoding(std::string_view start, bool whole) {
  marks_output_ = true;
  if (StartsWith(start, "\xEF\xBB\xBF")) {
    encoding_ = Encoding::Utf8;
    skip_ = 3;
  } else if (StartsWith(start, "\xFF\xFE")) {
    encoding_ = Encoding::Utf16Le;
    skip_ = 2;
  } else if (StartsWith(start, "\xFE\xFF")) {
    encoding_ = Encoding::Utf16Be;
    skip_ = 2;
  } else if (start.find('\0') != std::string_view::npos) {
    refusal_ = kNulRefused;
  } else if (whole ? IsValidUtf8(start) : IsValidUtf8Start(start)) {
    encoding_ = Encoding::Utf8;
    marks_output_ = false;
  } else {
    encoding_ = Encoding::Windows1254;
  }
}

std::string_view CsvInput::Read(std::string_view bytes, bool at_end) {
  if (checked_) held_back_.clear();  // given the last time
  const std::string_view text = Decode(bytes, at_end);
  if (checked_) return text;
  CheckFirstLine(text);
  if (!checked_ && !Refused() && at_end) Conclude();
  if (Refused()) return {};
  if (checked_ && held_back_.empty()) return text;
  held_back_.append(text);
  return checked_ ? std::string_view(held_back_) : std::string_view();
}

std::string_view CsvInput::Decode(std::string_view bytes, bool at_end) {
  const std::size_t skipped = std::min(skip_, bytes.size());
  bytes.remove_prefix(skipped);
  skip_ -= skipped;
  switch (encoding_) {
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
      DecodeUtf16(bytes, at_end);
      return decoded_;
    case Encoding::Windows1254:
      DecodeWindows1254(bytes);
      return decoded_;
    default:
      return bytes;
  }
}

// Each code unit makes at most three bytes, a surrogate pair four; a high
// surrogate left from the last bytes and the end's two replacements more.
void CsvInput::DecodeUtf16(std::string_view bytes, bool at_end) {
  decoded_.resize(bytes.size() / 2 * 3 + 16);
  char* out = decoded_.data();
  const bool little = encoding_ == Encoding::Utf16Le;
  const auto unit = [&](unsigned char first, unsigned char second) {
    const char32_t u = little ? static_cast<char32_t>(first | second << 8)
                              : static_cast<char32_t>(first << 8 | second);
    if (high_ != 0) {
      if (u >= 0xDC00 && u <= 0xDFFF) {
        out = PutUtf8(out, 0x10000 + ((high_ - 0xD800) << 10) + (u - 0xDC00));
        high_ = 0;
        return;
      }
      out = PutUtf8(out, kReplacement);
      high_ = 0;
    }
    if (u >= 0xD800 && u <= 0xDBFF) {
      high_ = u;
    } else {
      out = PutUtf8(out, u == 0 || (u >= 0xDC00 && u <= 0xDFFF) ? kReplacement : u);
    }
  };
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  std::size_t i = 0;
  if (odd_byte_ >= 0 && !bytes.empty()) {
    unit(static_cast<unsigned char>(odd_byte_), byte(0));
    odd_byte_ = -1;
    i = 1;
  }
  for (; i + 1 < bytes.size(); i += 2) unit(byte(i), byte(i + 1));
  if (i < bytes.size()) odd_byte_ = byte(i);
  if (at_end) {
    if (high_ != 0) out = PutUtf8(out, kReplacement);
    if (odd_byte_ >= 0) out = PutUtf8(out, kReplacement);
    high_ = 0;
    odd_byte_ = -1;
  }
  decoded_.resize(static_cast<std::size_t>(out - decoded_.data()));
}

void CsvInput::DecodeWindows1254(std::string_view bytes) {
  decoded_.resize(bytes.size() * 3);
  char* out = decoded_.data();
  for (char c : bytes) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte == 0) {
      out = PutUtf8(out, kReplacement);
    } else if (byte < 0x80) {
      *out++ = c;
    } else {
      out = PutUtf8(out, kWindows1254.high[byte - 0x80]);
    }
  }
  decoded_.resize(static_cast<std::size_t>(out - decoded_.data()));
}

// The fields of the first line that is not empty, told apart as the CSV
// reader does (a quote opens a field only at its start), with semicolons,
// tabs and commas each taken for a separator. Text held back is bounded: a
// line not ended in the first bytes of text is judged by what they hold.
void CsvInput::CheckFirstLine(std::string_view text) {
  const std::size_t length = std::min(text.size(), start_size_ - scanned_);
  scanned_ += length;
  for (std::size_t i = 0; i < length;) {
    const char c = text[i];
    switch (state_) {
      case State::LineStart:
        if (c != '\n' && c != '\r') state_ = State::FieldStart;
        if (state_ == State::LineStart) ++i;
        break;
      case State::FieldStart:
        state_ = c == '"' ? State::Quoted : State::Unquoted;
        if (c == '"') ++i;
        break;
      case State::Unquoted:
        ++i;
        if (c == ';' || c == '\t' || c == ',') {
          ++(c == ';' ? semicolons_ : c == '\t' ? tabs_ : commas_);
          state_ = State::FieldStart;
        } else if (c == '\n') {
          Conclude();
          return;
        }
        break;
      case State::Quoted:
        if (c == '"') state_ = State::QuoteInQuoted;
        ++i;
        break;
      case State::QuoteInQuoted:
        // A doubled quote stands for one; after the closing one the field
        // goes on unquoted.
        state_ = c == '"' ? State::Quoted : State::Unquoted;
        if (c == '"') ++i;
        break;
    }
  }
  if (scanned_ == start_size_) Conclude();
}

void CsvInput::Conclude() {
  if (semicolons_ == 0 && tabs_ > 0) {
    refusal_ = kTabsRefused;
  } else if (semicolons_ == 0 && commas_ > 0) {
    refusal_ = kCommasRefused;
  } else {
    checked_ = true;
  }
}

}  // namespace console
