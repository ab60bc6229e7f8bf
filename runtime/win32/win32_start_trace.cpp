#include "runtime/win32/win32_start_trace.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace runtime::win32 {
namespace {

struct Entry {
  const char* phase;
  long long nanoseconds;
};

// One start a process: the marks are plain data, noted before any object
// of the program's exists.
const char* trace_path = std::getenv("DREMOLAN_START_TRACE");
Entry entries[12];
int count = 0;

long long Nanoseconds() {
  LARGE_INTEGER counter{};
  LARGE_INTEGER frequency{};
  QueryPerformanceCounter(&counter);
  QueryPerformanceFrequency(&frequency);
  const long long per_second = frequency.QuadPart;
  return counter.QuadPart / per_second * 1000000000LL +
         counter.QuadPart % per_second * 1000000000LL / per_second;
}

}  // namespace

void MarkStart(const char* phase) {
  if (trace_path == nullptr || count == static_cast<int>(sizeof entries / sizeof entries[0])) {
    return;
  }
  entries[count++] = {phase, Nanoseconds()};
}

void WriteStartTrace() {
  if (trace_path == nullptr) return;
  std::FILE* file = std::fopen(trace_path, "w");
  if (file == nullptr) return;
  for (int i = 0; i < count; ++i)
    std::fprintf(file, "%s %lld\n", entries[i].phase, entries[i].nanoseconds);
  std::fclose(file);
}

}  // namespace runtime::win32
