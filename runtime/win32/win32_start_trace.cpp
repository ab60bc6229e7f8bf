// The start trace's system part on Windows: the performance counter, in
// nanoseconds, and only the system's own files and environment (the C
// library's would import more than Windows XP's msvcrt has).

#include <windows.h>

#include "runtime/start_trace_system.h"

namespace runtime::start_trace {
namespace {

wchar_t trace_path[MAX_PATH];

}  // namespace

bool Wanted() {
  const DWORD length = GetEnvironmentVariableW(L"DREMOLAN_START_TRACE", trace_path, MAX_PATH);
  return length > 0 && length < MAX_PATH;
}

long long Now() {
  LARGE_INTEGER counter{};
  LARGE_INTEGER frequency{};
  QueryPerformanceCounter(&counter);
  QueryPerformanceFrequency(&frequency);
  const long long per_second = frequency.QuadPart;
  return counter.QuadPart / per_second * 1000000000LL +
         counter.QuadPart % per_second * 1000000000LL / per_second;
}

void WriteTraceFile(const char* bytes, int size) {
  HANDLE file = CreateFileW(trace_path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr);
  CloseHandle(file);
}

}  // namespace runtime::start_trace
