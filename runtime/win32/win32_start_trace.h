#pragma once

// The start-up phases, for the start-up benchmark. With DREMOLAN_START_TRACE
// naming a file, MarkStart notes when each phase ends (the performance
// counter, in nanoseconds) and WriteStartTrace puts the marks into that
// file, one "name nanoseconds" line each. Without it, nothing is noted or
// written, and the start is the same.

namespace runtime::win32 {

void MarkStart(const char* phase);
void WriteStartTrace();

}  // namespace runtime::win32
