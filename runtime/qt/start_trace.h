#pragma once

// The start-up phases, for the start-up benchmark. With DREMOLAN_START_TRACE
// naming a file, Mark notes when each phase ends (the steady clock, which
// the benchmark's launcher reads too) and Write puts the marks into that
// file, one "name nanoseconds" line each. Without it, nothing is noted or
// written, and the start is the same.

#include <cstdint>

namespace runtime::qt {

class StartTrace {
 public:
  StartTrace();
  void Mark(const char* phase);
  void Write() const;

 private:
  struct Entry {
    const char* phase;
    std::int64_t nanoseconds;
  };
  const char* path_ = nullptr;
  Entry entries_[8] = {};
  int count_ = 0;
};

}  // namespace runtime::qt
