#include "request/pipe_sizes.h"

#include "runtime/conversions/char_text.h"

namespace request {
namespace {

constexpr int kInchMarkCode = 34;

}  // namespace

std::string PipeSizeItem(const PipeSize& size) {
  std::string item(size.before_inch_mark);
  item += conversions::CharText(kInchMarkCode);
  item += size.after_inch_mark;
  return item;
}

}  // namespace request
