#include "console/csv_reader.h"

#include <algorithm>
#include <cstring>

namespace console {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes that end a run of plain field text outside quotes, as a table:
// one look-up for each byte of most rows.
struct RunEnds {
  bool ends[256] = {};
  constexpr RunEnds() {
    ends[static_cast<unsigned char>(';')] = true;
    ends[static_cast<unsigned char>('\n')] = true;
    ends[static_cast<unsigned char>('\r')] = true;
  }
};
constexpr RunEnds kUnquotedRunEnds;

bool EndsUnquotedRun(char c) { return kUnquotedRunEnds.ends[static_cast<unsigned char>(c)]; }
bool EndsQuotedRun(char c) { return c == '"' || c == '\n'; }

}  // namespace

CsvReader::CsvReader(std::size_t row_limit) : row_limit_(row_limit), text_(row_limit) {}

void CsvReader::StartRow() {
  size_ = 0;
  ends_.clear();
  row_.too_long = false;
  row_.crlf = false;
  row_.ended = false;
  row_.plain = true;
  row_.unclosed_quote = false;
  row_line_ = line_;
  row_open_ = true;
}

// The row's bytes go into a buffer of the limit's size, fields and the
// semicolons between them: a row of nothing but semicolons is bounded too.
void CsvReader::Append(const char* begin, const char* end) {
  const std::size_t length = static_cast<std::size_t>(end - begin);
  if (row_.too_long || length == 0) return;
  if (length > row_limit_ - size_) {
    row_.too_long = true;
    return;
  }
  std::memcpy(text_.data() + size_, begin, length);
  size_ += length;
}

void CsvReader::EndField() {
  if (row_.too_long) return;
  ends_.push_back(size_);
}

void CsvReader::NextField() {
  EndField();
  if (row_.too_long) return;
  if (size_ == row_limit_) {
    row_.too_long = true;
    return;
  }
  text_[size_++] = ';';
}

void CsvReader::EndRow(bool crlf) {
  ++line_;
  EndField();
  row_.crlf = crlf;
  row_.ended = true;
  row_done_ = true;
}

// One byte where the stream starts (it may begin with a byte order mark),
// and after a CR at the end of the bytes fed, which the next byte tells
// apart.
std::size_t CsvReader::TakeByte(char c) {
  if (at_stream_start_) {
    // Bytes that may still be a byte order mark wait until it is known.
    if (c == kByteOrderMark[bom_matched_]) {
      if (++bom_matched_ == kByteOrderMark.size()) at_stream_start_ = false;
      return 1;
    }
    ReplayHeldMark();
    return 0;  // c is read again, now as text
  }
  // pending_cr_
  pending_cr_ = false;
  if (c == '\n') {
    EndRow(true);
    return 1;
  }
  const char cr = '\r';
  row_.plain = false;
  Append(&cr, &cr + 1);
  return 0;
}

void CsvReader::ReplayHeldMark() {
  at_stream_start_ = false;
  const std::size_t held = bom_matched_;
  bom_matched_ = 0;
  // None of the mark's bytes ends a field or a row.
  if (held > 0) {
    if (!row_open_) StartRow();
    state_ = State::Unquoted;
    Append(kByteOrderMark.data(), kByteOrderMark.data() + held);
  }
}

// A row that ends with a line break within the bytes, holds no more bytes
// than the limit and no CR but that of its CR LF: its unquoted fields are
// views of the bytes, its quoted ones copied into the row's buffer without
// their quotes. Takes nothing of any other row, which is then read again
// from its start, in pieces if need be.
std::size_t CsvReader::TakeInPlace(const char* begin, const char* end) {
  // A row within the limit ends before here, with CR LF at the most.
  const char* const stop = begin + std::min(static_cast<std::size_t>(end - begin), row_limit_ + 2);
  row_.fields.clear();
  bool plain = true;
  std::size_t breaks = 1;       // the row's own line break, and those in quotes
  char* copied = text_.data();  // where the next quoted field goes
  const char* p = begin;
  for (;;) {
    if (p < stop && *p == '"') {
      plain = false;
      p = TakeQuotedInPlace(p, stop, copied, breaks);
      if (p == nullptr) return 0;
    } else {
      const char* const field = p;
      while (p < stop && !EndsUnquotedRun(*p)) ++p;
      if (!EndsFieldInPlace(p, stop)) return 0;
      row_.fields.emplace_back(field, static_cast<std::size_t>(p - field));
    }
    if (*p != ';') break;
    ++p;
  }
  const char* const row_end = p;
  if (static_cast<std::size_t>(row_end - begin) > row_limit_) return 0;
  row_.crlf = *p == '\r';
  p += row_.crlf ? 2 : 1;
  row_.raw = plain ? std::string_view(begin, static_cast<std::size_t>(row_end - begin))
                   : std::string_view();
  row_.too_long = false;
  row_.unclosed_quote = false;
  row_.plain = plain;
  row_.ended = true;
  row_line_ = line_;
  line_ += breaks;
  in_place_ = true;
  row_done_ = true;
  return static_cast<std::size_t>(p - begin);
}

// At the end of an unquoted run before stop: a semicolon, an LF or a CR LF.
bool CsvReader::EndsFieldInPlace(const char* p, const char* stop) {
  return p < stop && (*p != '\r' || (p + 1 < stop && p[1] == '\n'));
}

// A field that starts with a quote, from p: its text and whatever follows
// the closing quote up to the field's end, copied to copied on. Where the
// field ends, or null where it does not end before stop as a field read in
// place does.
const char* CsvReader::TakeQuotedInPlace(const char* p, const char* stop, char*& copied,
                                         std::size_t& breaks) {
  char* const field = copied;
  char* out = copied;
  for (++p;;) {
    const char* run = p;
    while (p < stop && *p != '"') ++p;
    if (p == stop) return nullptr;
    breaks += static_cast<std::size_t>(std::count(run, p, '\n'));
    std::memcpy(out, run, static_cast<std::size_t>(p - run));
    out += p - run;
    if (++p == stop || *p != '"') break;  // the closing quote
    *out++ = *p++;                        // a doubled quote stands for one
  }
  const char* run = p;
  while (p < stop && !EndsUnquotedRun(*p)) ++p;
  if (!EndsFieldInPlace(p, stop)) return nullptr;
  std::memcpy(out, run, static_cast<std::size_t>(p - run));
  out += p - run;
  row_.fields.emplace_back(field, static_cast<std::size_t>(out - field));
  copied = out;
  return p;
}

std::size_t CsvReader::Take(const char* begin, const char* end) {
  if (at_stream_start_ || pending_cr_) {
    const std::size_t taken = TakeByte(*begin);
    if (taken > 0 || row_done_) return taken;
  }
  if (!row_open_) {
    const std::size_t taken = TakeInPlace(begin, end);
    if (taken > 0) return taken;
    StartRow();
  }
  return TakeInPieces(begin, end);
}

// An unquoted field's bytes from p, up to and with what ends it: where the
// reading goes on.
const char* CsvReader::TakeUnquoted(const char* p, const char* end) {
  // The plain bytes of a field straight into the row, most of a row.
  if (!row_.too_long) {
    char* out = text_.data() + size_;
    const char* const stop = p + std::min(static_cast<std::size_t>(end - p), row_limit_ - size_);
    while (p < stop && !EndsUnquotedRun(*p)) *out++ = *p++;
    size_ = static_cast<std::size_t>(out - text_.data());
  }
  const char* run = p;
  while (p < end && !EndsUnquotedRun(*p)) ++p;
  Append(run, p);  // what did not fit: the row is too long
  if (p == end) return p;
  const char c = *p++;
  if (c == ';') {
    NextField();
    state_ = State::FieldStart;
  } else if (c == '\n') {
    EndRow(false);
  } else if (p == end) {  // a CR, and what follows it comes later
    pending_cr_ = true;
  } else if (*p == '\n') {
    ++p;
    EndRow(true);
  } else {
    row_.plain = false;  // a CR inside a field
    Append(p - 1, p);
  }
  return p;
}

// A quoted field's bytes from p, up to its next quote or line break; a
// line break starts holding the row's bytes (from held_from) if nothing did.
const char* CsvReader::TakeQuoted(const char* p, const char* end, const char*& held_from) {
  // While the row is held, no more of a run than puts it over the limit:
  // its text, or over the limit already, the bytes held.
  const char* stop = end;
  if (holding_) {
    const std::size_t used =
        row_.too_long ? held_.size() + static_cast<std::size_t>(p - held_from) : size_;
    stop = p + std::min(static_cast<std::size_t>(end - p), row_limit_ - used + 1);
  }
  const char* run = p;
  while (p < stop && !EndsQuotedRun(*p)) ++p;
  Append(run, p);
  if (p == stop) return p;
  if (*p == '"') {
    state_ = State::QuoteInQuoted;
    return p + 1;
  }
  ++p;
  ++line_;
  if (!holding_) {
    StartHolding();
    held_from = p;
  }
  Append(p - 1, p);
  return p;
}

// The general path: the row's bytes one state at a time, into the row's
// buffer, and held as they came while the row's quote holds a line break.
std::size_t CsvReader::TakeInPieces(const char* begin, const char* end) {
  const char* p = begin;
  const char* held_from = begin;
  while (p < end && !row_done_) {
    switch (state_) {
      case State::FieldStart:
        if (*p == '"') {
          state_ = State::Quoted;
          row_.plain = false;
          ++p;
          continue;
        }
        state_ = State::Unquoted;
        [[fallthrough]];
      case State::Unquoted:
        p = TakeUnquoted(p, end);
        break;
      case State::Quoted:
        p = TakeQuoted(p, end, held_from);
        break;
      case State::QuoteInQuoted:
        if (*p == '"') {  // a doubled quote stands for one
          Append(p, p + 1);
          state_ = State::Quoted;
          ++p;
        } else {
          // After the closing quote the field goes on unquoted.
          state_ = State::Unquoted;
        }
        break;
    }
    // Over the limit with the quote closed, the row is too long and ends as
    // such; with it open, the row ends here, unclosed.
    if (holding_ && row_.too_long && !row_done_) {
      if (state_ == State::FieldStart || state_ == State::Unquoted) {
        holding_ = false;
        held_.clear();
      } else if (state_ == State::Quoted &&
                 (first_line_kept_ ||
                  held_.size() + static_cast<std::size_t>(p - held_from) > row_limit_)) {
        EndUnclosed();
      }
    }
  }
  if (holding_) held_.insert(held_.end(), held_from, p);
  return static_cast<std::size_t>(p - begin);
}

// At a line break inside the row's quotes, the first one held: within the
// limit, the row's first line is what it holds so far, less the CR of a
// CR LF.
void CsvReader::StartHolding() {
  holding_ = true;
  held_.clear();
  held_line_ = line_;
  first_line_kept_ = !row_.too_long;
  if (!first_line_kept_) return;
  const std::size_t field_begin = ends_.empty() ? 0 : ends_.back() + 1;
  first_line_crlf_ = size_ > field_begin && text_[size_ - 1] == '\r';
  first_line_size_ = size_ - (first_line_crlf_ ? 1 : 0);
  first_line_fields_ = ends_.size();
}

// The row ends where it stands, its quote open; what it held is read
// again, and the lines counted again with it.
void CsvReader::EndUnclosed() {
  row_.unclosed_quote = true;
  read_again_ = holding_;
  if (holding_) line_ = held_line_;
  row_done_ = true;
}

// The bytes held come first, then what is left of those read again before.
void CsvReader::StartReadingAgain() {
  held_.insert(held_.end(), again_.begin() + static_cast<std::ptrdiff_t>(again_at_), again_.end());
  again_.swap(held_);
  held_.clear();
  again_at_ = 0;
  read_again_ = false;
}

bool CsvReader::FinishStep() {
  // A stream that is only the start of a byte order mark holds those bytes.
  if (at_stream_start_) ReplayHeldMark();
  if (!row_open_) return false;
  if (pending_cr_) {
    pending_cr_ = false;
    const char cr = '\r';
    row_.plain = false;
    Append(&cr, &cr + 1);
  }
  EndField();
  if (state_ == State::Quoted) EndUnclosed();
  return true;
}

const CsvRow& CsvReader::Complete() {
  row_.line = row_line_;
  row_done_ = false;
  if (in_place_) {
    in_place_ = false;
    return row_;
  }
  row_.fields.clear();
  row_.raw = {};
  if (row_.unclosed_quote && holding_ && first_line_kept_) {
    size_ = first_line_size_;
    ends_.resize(first_line_fields_);
    ends_.push_back(size_);
    row_.too_long = false;
    row_.ended = true;
    row_.crlf = first_line_crlf_;
  }
  if (!row_.too_long) {
    std::size_t begin = 0;
    for (std::size_t end : ends_) {
      row_.fields.emplace_back(text_.data() + begin, end - begin);
      begin = end + 1;  // after the semicolon
    }
    if (row_.plain) row_.raw = std::string_view(text_.data(), size_);
  }
  state_ = State::FieldStart;
  row_open_ = false;
  holding_ = false;
  return row_;
}

}  // namespace console
