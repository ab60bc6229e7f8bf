#include "console/streams.h"

#include <string>

namespace console {
namespace {

void Say(const Streams& streams, std::string_view kind, std::string_view words) {
  std::string line(kind);
  line += words;
  line += '\n';
  WriteAll(streams.err, line);
}

}  // namespace

void Warn(const Streams& streams, std::string_view words) { Say(streams, "uyarı: ", words); }

void Fail(const Streams& streams, std::string_view words) { Say(streams, "hata: ", words); }

int OutputFailed(const Streams& streams) {
  Fail(streams, "sonuç standart çıktıya yazılamadı.");
  return kFailed;
}

}  // namespace console
