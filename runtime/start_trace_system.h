#pragma once

// What the start trace asks of the system, one file for each: whether the
// trace is wanted, the clock and the file. start_trace.cpp does the rest.

namespace runtime::start_trace {

// Whether DREMOLAN_START_TRACE names a file; asked once, at the first mark.
bool Wanted();
// Now, in nanoseconds, on the benchmark's launcher's clock.
long long Now();
// Writes the marks' lines into the file, whole.
void WriteTraceFile(const char* bytes, int size);

}  // namespace runtime::start_trace
