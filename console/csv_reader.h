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
// A quote left open must not take the rest of the stream into one field.
// When a quoted field is still open at the end of the stream, or when a row
// whose quote holds a line break passes the limit with a quote open, the row
// is reported with its quote unclosed, holding the fields of its first line,
// and reading goes on from the line after that first line: the bytes the
// open quote took are read again (they are held, as many as a row may hold).
// A row already over the limit when a quote of it meets a line break is
// held from that line break: it ends unclosed, without fields, when its
// quote is still open after as many bytes as a row may hold or at the end
// of the stream, and reading goes on after that line break.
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
  // A quote was still open where the row had to end; fields then holds
  // those of the row's first line (none when the row was over the limit
  // before its quote met a line break), and ended and crlf tell how that
  // line ended.
  bool unclosed_quote = false;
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
      if (row_done_) {
        on_row(Complete());
        if (read_again_) ReadAgain(on_row);
      }
    }
  }

  // The end of the stream: a last row without a line break, if any.
  template <typename OnRow>
  void Finish(OnRow&& on_row) {
    while (FinishStep()) {
      on_row(Complete());
      if (!read_again_) break;
      ReadAgain(on_row);
    }
  }

 private:
  enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };

  // The bytes held for a row whose quote was left open, read again; a row
  // among them left open too has its own held bytes read first, then the
  // rest of these.
  template <typename OnRow>
  void ReadAgain(OnRow& on_row) {
    while (read_again_) {
      StartReadingAgain();
      while (again_at_ < again_.size()) {
        again_at_ += Take(again_.data() + again_at_, again_.data() + again_.size());
        if (row_done_) {
          on_row(Complete());
          if (read_again_) break;
        }
      }
    }
    again_.clear();
    again_at_ = 0;
  }

  // Reads from begin up to the end of a row or of the bytes; how many bytes
  // it took (it may take none and still have moved on).
  std::size_t Take(const char* begin, const char* end);
  std::size_t TakeInPieces(const char* begin, const char* end);
  const char* TakeUnquoted(const char* p, const char* end);
  const char* TakeQuoted(const char* p, const char* end, const char*& held_from);
  std::size_t TakeInPlace(const char* begin, const char* end);
  static bool EndsFieldInPlace(const char* p, const char* stop);
  const char* TakeQuotedInPlace(const char* p, const char* stop, char*& copied,
                                std::size_t& breaks);
  std::size_t TakeByte(char c);
  void ReplayHeldMark();
  bool FinishStep();
  void StartHolding();
  void EndUnclosed();
  void StartReadingAgain();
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
  // A row whose quote holds a line break: its first line as it stood at that
  // line break (unless the row was over the limit by then), and the bytes
  // read after it, from the line held_line_.
  bool holding_ = false;
  bool first_line_kept_ = false;
  std::size_t held_line_ = 0;
  std::size_t first_line_size_ = 0;
  std::size_t first_line_fields_ = 0;
  bool first_line_crlf_ = false;
  std::vector<char> held_;
  // The bytes being read again, and how far.
  bool read_again_ = false;
  std::vector<char> again_;
  std::size_t again_at_ = 0;
};

}  // namespace console
