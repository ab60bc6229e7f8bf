#include "runtime/win32/win32_start_trace.h"

#include <windows.h>

#include <string>

namespace runtime::win32 {
namespace {

struct Entry {
  const char* phase;
  long long nanoseconds;
};

// One start a process: the marks are plain data, and only the system is
// asked (the C library's files and environment would import more than
// Windows XP's msvcrt has).
wchar_t trace_path[MAX_PATH];
bool tracing = false;
bool asked = false;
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
  if (!asked) {
    asked = true;
    const DWORD length = GetEnvironmentVariableW(L"DREMOLAN_START_TRACE", trace_path, MAX_PATH);
    tracing = length > 0 && length < MAX_PATH;
  }
  if (!tracing || count == static_cast<int>(sizeof entries / sizeof entries[0])) return;
  entries[count++] = {phase, Nanoseconds()};
}

void WriteStartTrace() {
  if (!tracing) return;
  std::string lines;
  for (int i = 0; i < count; ++i) {
    lines += entries[i].phase;
    lines += ' ';
    lines += std::to_string(entries[i].nanoseconds);
    lines += '\n';
  }
  HANDLE file = CreateFileW(trace_path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
  CloseHandle(file);
}

}  // namespace runtime::win32
