// The start trace of a build that no benchmark asked for: nothing is noted.

#include "runtime/start_trace.h"

namespace runtime {

void MarkStart(const char*) {}
void WriteStartTrace() {}

}  // namespace runtime
