#pragma once

// Where the console program reads and writes, and the exit statuses it ends
// with. Output is built whole and written in one piece, so that a failure
// leaves nothing half-written on standard output.

#include <cstdio>
#include <string_view>

namespace console {

struct Streams {
  std::FILE* in = stdin;
  std::FILE* out = stdout;
  std::FILE* err = stderr;
};

enum ExitStatus : int {
  kWithinLimit = 0,  // the loss is within the limit (--tablo: some pipe's; --csv: every row's)
  kAboveLimit = 1,
  kFailed = 2,  // a calculation failed, or the command line was wrong
  // Computed, but some text was not read whole or some loss is no grade:
  // the words in the output say which.
  kWarnings = 3,
};

// Writes text, UTF-8, and flushes; false when the stream could not take it
// all. The system's part, posix_output.cpp or win32_output.cpp, writes it
// as the system reads text where the stream goes.
bool WriteAll(std::FILE* stream, std::string_view text);
// Writes CSV rows, UTF-8, likewise, for a spreadsheet to read.
bool WriteRows(std::FILE* stream, std::string_view rows);
// Whether CSV rows written to stream begin with a UTF-8 byte order mark,
// given whether the input's encoding calls for one.
bool MarksRows(std::FILE* stream, bool input_calls_for_mark);

// "uyarı: words" and "hata: words" on standard error, one line each (a
// message of more lines keeps them).
void Warn(const Streams& streams, std::string_view words);
void Fail(const Streams& streams, std::string_view words);

// The status after output that could not be written: said on standard
// error, and a failure.
int OutputFailed(const Streams& streams);

}  // namespace console
