#include "runtime/qt/start_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace runtime::qt {

StartTrace::StartTrace() : path_(std::getenv("DREMOLAN_START_TRACE")) {}

void StartTrace::Mark(const char* phase) {
  if (path_ == nullptr || count_ == static_cast<int>(sizeof entries_ / sizeof entries_[0])) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  entries_[count_++] = {phase, std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()};
}

void StartTrace::Write() const {
  if (path_ == nullptr) return;
  std::FILE* file = std::fopen(path_, "w");
  if (file == nullptr) return;
  for (int i = 0; i < count_; ++i) {
    std::fprintf(file, "%s %lld\n", entries_[i].phase,
                 static_cast<long long>(entries_[i].nanoseconds));
  }
  std::fclose(file);
}

}  // namespace runtime::qt
