#pragma once

// Rows of semicolon-separated fields, as Turkish spreadsheets write them,
// read from a stream fed in pieces of any size. A field in double quotes may
// hold semicolons, line breaks and quotes (doubled: ""); anything after its
// closing quote up to the next semicolon belongs to the field too. A row ends
// with LF or CR LF; a CR elsewhere is kept as text. A UTF-8 byte order mark
// at the start of the stream is skipped. The bytes are passed on as they
// are: checking them is the caller's part.
//
// Memory stays bounded whatever the stream: a row longer than the limit is
// reported as too long, without its fields, and reading goes on after it.
//
// Most rows lie whole in the bytes fed: their unquoted fields are read
// where they are. Every other row (split across two calls, over the limit,
// with a CR inside a field) is copied into a buffer of the limit's size as
// it is read, byte by byte where need be.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace console {

struct CsvRow {
  std::size_t line = 0;   // the line the row starts on, from 1
  bool crlf = false;      // ended with CR LF
  bool ended = false;     // ended with a line break (the last row may not)
  bool too_long = false;  // over the limit; fields then holds nothing
  bool plain = false;     // no quotes and no CR in it: raw is the row as read
  // Valid while on_row runs, as views of the bytes fed or of the reader's.
  std::vector<std::string_view> fields;
  std::string_view raw;  // the fields and semicolons, for a plain row
};

class CsvReader {
 public:
  static constexpr std::size_t kDefaultRowLimit = 64 * 1024;
  explicit CsvReader(std::size_t row_limit = kDefaultRowLimit);

  // Reads bytes on from where the last call stopped; on_row(const CsvRow&)
  // is called for each row completed in them.
  template <typename OnRow>
  void Feed(std::string_view bytes, OnRow&& on_row) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
      p += Take(p, end);
      if (row_done_) on_row(Complete());
    }
  }

  // The end of the stream: a last row without a line break, if any.
  template <typename OnRow>
  void Finish(OnRow&& on_row) {
    if (FinishStep()) on_row(Complete());
  }

 private:
  enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };

  // Reads from begin up to the end of a row or of the bytes; how many bytes
  // it took (it may take none and still have moved on).
  std::size_t Take(const char* begin, const char* end);
  std::size_t TakeInPlace(const char* begin, const char* end);
  static bool EndsFieldInPlace(const char* p, const char* stop);
  const char* TakeQuotedInPlace(const char* p, const char* stop, char*& copied,
                                std::size_t& breaks);
  std::size_t TakeByte(char c);
  void ReplayHeldMark();
  bool FinishStep();
  const CsvRow& Complete();
  void Append(const char* begin, const char* end);
  void EndField();
  void NextField();
  void EndRow(bool crlf);
  void StartRow();

  std::size_t row_limit_;
  State state_ = State::FieldStart;
  bool pending_cr_ = false;  // a CR outside quotes, not yet known to end the row
  bool row_open_ = false;    // some byte of the current row was read
  bool row_done_ = false;    // the current row is complete
  bool in_place_ = false;    // the current row's fields point into the bytes fed
  std::size_t bom_matched_ = 0;
  bool at_stream_start_ = true;
  std::size_t line_ = 1;  // the line the next byte is on
  std::size_t row_line_ = 1;
  std::vector<char> text_;         // the row: fields with semicolons between
  std::size_t size_ = 0;           // bytes of text_ in use
  std::vector<std::size_t> ends_;  // where each field ends in text_
  CsvRow row_;
};

}  // namespace console
