#pragma once

// Bytes gathered for standard output. Its appends are inline, unlike those
// of std::string, whose members the standard library keeps out of line: a
// CSV row is some ten appends, millions of times.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace console {

class OutputBuffer {
 public:
  void Put(std::string_view text) {
    if (text.empty()) return;
    if (text.size() > capacity_ - size_) Grow(text.size());
    std::memcpy(data_.get() + size_, text.data(), text.size());
    size_ += text.size();
  }
  void Put(char c) {
    if (size_ == capacity_) Grow(1);
    data_[size_++] = c;
  }
  std::string_view View() const { return {data_.get(), size_}; }
  std::size_t Size() const { return size_; }
  void Clear() { size_ = 0; }

 private:
  void Grow(std::size_t more) {
    std::size_t capacity = capacity_ == 0 ? 4096 : capacity_;
    while (capacity - size_ < more) capacity *= 2;
    std::unique_ptr<char[]> data(new char[capacity]);
    if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace console
