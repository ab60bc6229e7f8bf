#pragma once

// The bytes of a CSV stream as files are saved on Windows and by
// spreadsheets, made the UTF-8 text the CSV reader reads. The stream's
// start tells how it was saved:
//   - a UTF-8 byte order mark: UTF-8 (the mark is not passed on);
//   - a UTF-16 byte order mark, little or big endian: UTF-16, made UTF-8
//     as it streams (a lone surrogate, a code unit cut short or U+0000
//     becomes U+FFFD);
//   - else, NUL bytes in its first bytes: UTF-16 without a mark, refused;
//   - else, first bytes that are not UTF-8 (a sequence cut short at their
//     end aside): Windows-1254, Turkish Excel's CSV, made UTF-8 (its
//     undefined bytes become U+FFFD);
//   - else UTF-8, passed on as it is, a bad byte later on included.
// Its first line that is not empty must then be separated by semicolons:
// a line with tabs or commas between its fields and no semicolon (a
// spreadsheet's tab-separated text, a CSV saved in English settings) is
// refused. Nothing is passed on until that is known, and nothing after a
// refusal.

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

class CsvInput {
 public:
  // The first bytes the encoding is told from, and the most bytes of the
  // first line held back until its separators are known.
  static constexpr std::size_t kStart = 64 * 1024;
  explicit CsvInput(std::size_t start = kStart) : start_size_(start) {}

  // The UTF-8 text of bytes, the next of the stream, to be read now:
  // possibly more or less than bytes hold, valid until the next call.
  std::string_view Take(std::string_view bytes);
  // The end of the stream: what is left to be read.
  std::string_view Finish();

  bool Refused() const { return !refusal_.empty(); }
  // Why, in words for "hata: ".
  const std::string& Refusal() const { return refusal_; }
  // Known once some text has been given: the answer should begin with a
  // UTF-8 byte order mark (the input had a mark, was UTF-16 or
  // Windows-1254), so that a spreadsheet reads it as UTF-8.
  bool MarksOutput() const { return marks_output_; }

 private:
  enum class Encoding { Unknown, Utf8, Utf16Le, Utf16Be, Windows1254 };
  enum class State { LineStart, FieldStart, Unquoted, Quoted, QuoteInQuoted };

  std::string_view Read(std::string_view bytes, bool at_end);
  void TellEncoding(std::string_view start, bool whole);
  std::string_view Decode(std::string_view bytes, bool at_end);
  void DecodeUtf16(std::string_view bytes, bool at_end);
  void DecodeWindows1254(std::string_view bytes);
  // Reads text until the first line that is not empty has ended, or the
  // first bytes of text: it is then known to be separated by semicolons
  // (checked_), or refused.
  void CheckFirstLine(std::string_view text);
  void Conclude();

  std::size_t start_size_;
  Encoding encoding_ = Encoding::Unknown;
  bool marks_output_ = false;
  std::string refusal_;
  std::string start_;      // the first bytes, until the encoding is known
  std::size_t skip_ = 0;   // bytes of a byte order mark yet to be skipped
  std::string decoded_;    // the text of the last bytes, when not UTF-8
  int odd_byte_ = -1;      // UTF-16: the first byte of a code unit cut short
  char32_t high_ = 0;      // UTF-16: a high surrogate awaiting its low one
  bool checked_ = false;   // the first line's separators are known
  std::string held_back_;  // text withheld until then, or being given
  State state_ = State::LineStart;
  std::size_t scanned_ = 0;  // bytes of text checked
  std::size_t semicolons_ = 0;
  std::size_t tabs_ = 0;
  std::size_t commas_ = 0;
};

}  // namespace console
