// The start trace's system part on Linux: the steady clock, which the
// benchmark's launcher reads too, and the C library's files.

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "runtime/start_trace_system.h"

namespace runtime::start_trace {
namespace {

const char* path = nullptr;

}  // namespace

bool Wanted() {
  path = std::getenv("DREMOLAN_START_TRACE");
  return path != nullptr;
}

long long Now() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

void WriteTraceFile(const char* bytes, int size) {
  std::FILE* file = std::fopen(path, "w");
  if (file == nullptr) return;
  std::fwrite(bytes, 1, static_cast<std::size_t>(size), file);
  std::fclose(file);
}

}  // namespace runtime::start_trace
