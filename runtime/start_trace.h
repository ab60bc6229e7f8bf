#pragma once

// The start-up phases, for the start-up benchmarks (bench/). In a build
// configured with DREMOLAN_START_TRACE, and with the DREMOLAN_START_TRACE
// environment variable naming a file, MarkStart notes when each phase ends,
// on the clock the benchmark's launcher reads, and WriteStartTrace puts the
// marks into that file, one "phase nanoseconds" line each. In any other
// build these do nothing, and the program is the same without them.

namespace runtime {

void MarkStart(const char* phase);
void WriteStartTrace();

}  // namespace runtime
