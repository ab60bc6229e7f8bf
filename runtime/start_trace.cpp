// The start trace of a build that a benchmark asked for (start_trace.h):
// the marks, kept as plain data, and their lines, written out by hand, so
// that no formatting code of the C++ library comes into the program for
// them. The system's part is in start_trace_system.h.

#include "runtime/start_trace.h"

#include "runtime/start_trace_system.h"

namespace runtime {
namespace {

struct Entry {
  const char* phase;
  long long nanoseconds;
};

constexpr int kMostEntries = 12;
// A line is at most 24 + 1 + 19 + 1 characters.
constexpr int kMostPhaseCharacters = 24;
constexpr int kMostLineCharacters = 48;

bool tracing = false;
bool asked = false;
Entry entries[kMostEntries];
int count = 0;

int AppendLine(const Entry& entry, char* line) {
  int size = 0;
  for (int c = 0; entry.phase[c] != '\0' && c < kMostPhaseCharacters; ++c) {
    line[size++] = entry.phase[c];
  }
  line[size++] = ' ';
  char digits[20];
  int length = 0;
  long long value = entry.nanoseconds;
  do {
    digits[length++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (length > 0) line[size++] = digits[--length];
  line[size++] = '\n';
  return size;
}

}  // namespace

void MarkStart(const char* phase) {
  if (!asked) {
    asked = true;
    tracing = start_trace::Wanted();
  }
  if (!tracing || count == kMostEntries) return;
  entries[count++] = {phase, start_trace::Now()};
}

void WriteStartTrace() {
  if (!tracing) return;
  char lines[kMostEntries * kMostLineCharacters];
  int size = 0;
  for (int i = 0; i < count; ++i) size += AppendLine(entries[i], lines + size);
  start_trace::WriteTraceFile(lines, size);
}

}  // namespace runtime
