#include "runtime/win32/win32_start_trace.h"

#include <windows.h>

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
  // "phase nanoseconds" lines, written out by hand: no formatting code of
  // the C++ library comes into the program for them.
  char lines[sizeof entries / sizeof entries[0] * 48];
  int size = 0;
  for (int i = 0; i < count; ++i) {
    // A line is at most 24 + 1 + 19 + 1 characters.
    for (int c = 0; entries[i].phase[c] != '\0' && c < 24; ++c) lines[size++] = entries[i].phase[c];
    lines[size++] = ' ';
    char digits[20];
    int length = 0;
    long long value = entries[i].nanoseconds;
    do {
      digits[length++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value > 0);
    while (length > 0) lines[size++] = digits[--length];
    lines[size++] = '\n';
  }
  HANDLE file = CreateFileW(trace_path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, lines, static_cast<DWORD>(size), &written, nullptr);
  CloseHandle(file);
}

}  // namespace runtime::win32
