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
  const char* p = begin;
  while (p < end) {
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
      case State::Unquoted: {
        // The plain bytes of a field straight into the row, most of a row.
        if (!row_.too_long) {
          char* out = text_.data() + size_;
          const char* const stop =
              p + std::min(static_cast<std::size_t>(end - p), row_limit_ - size_);
          while (p < stop && !EndsUnquotedRun(*p)) *out++ = *p++;
          size_ = static_cast<std::size_t>(out - text_.data());
        }
        const char* run = p;
        while (p < end && !EndsUnquotedRun(*p)) ++p;
        Append(run, p);  // what did not fit: the row is too long
        if (p == end) return static_cast<std::size_t>(p - begin);
        const char c = *p++;
        if (c == ';') {
          NextField();
          state_ = State::FieldStart;
        } else if (c == '\n') {
          EndRow(false);
          return static_cast<std::size_t>(p - begin);
        } else if (p == end) {  // a CR, and what follows it comes later
          pending_cr_ = true;
        } else if (*p == '\n') {
          ++p;
          EndRow(true);
          return static_cast<std::size_t>(p - begin);
        } else {
          row_.plain = false;  // a CR inside a field
          Append(p - 1, p);
        }
        break;
      }
      case State::Quoted: {
        const char* run = p;
        while (p < end && !EndsQuotedRun(*p)) ++p;
        Append(run, p);
        if (p == end) return static_cast<std::size_t>(p - begin);
        if (*p == '\n') {
          ++line_;
          Append(p, p + 1);
        } else {
          state_ = State::QuoteInQuoted;
        }
        ++p;
        break;
      }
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
  }
  return static_cast<std::size_t>(p - begin);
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
  return row_;
}

}  // namespace console
