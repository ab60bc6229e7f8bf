// The CSV form streams: ten million rows, made on the fly and piped in,
// take no more memory than ten thousand. Measured as the peak resident
// memory of each run; the figures are printed.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "run_program.h"

namespace {

struct Stream {
  long peak_rss_kib = 0;
  std::size_t lines = 0;
  std::size_t bytes = 0;
  int status = -1;
};

// Rows of every kind the program answers: within and above the limit,
// catalogue items in quotes, warnings, failures, empty lines.
Stream RunRows(std::size_t rows) {
  const std::string block =
      "10;100;53;7\n5;50;68.8; 7.5\n10;100;\"53.0  (2\"\", DN 50)\";7\n"
      "10;100;53;7,5\n-5;100;53;7\n\n3;30;16;6\n10;100;105.3;13\n";
  constexpr std::size_t kRowsInBlock = 8;
  std::string chunk;
  for (int i = 0; i < 512; ++i) chunk += block;
  const std::size_t rows_in_chunk = 512 * kRowsInBlock;
  std::size_t left = rows;
  std::string tail;
  console_test::Input input;
  input.generate = [&]() -> std::string_view {
    if (left >= rows_in_chunk) {
      left -= rows_in_chunk;
      return chunk;
    }
    tail.clear();
    for (; left > 0; --left) tail += "10;100;53;7\n";
    return tail;
  };
  Stream stream;
  input.sink = [&](std::string_view bytes) {
    stream.bytes += bytes.size();
    for (char c : bytes) stream.lines += c == '\n';
  };
  const console_test::Run run = console_test::RunProgram({"--csv"}, input);
  stream.peak_rss_kib = run.peak_rss_kib;
  stream.status = run.status;
  return stream;
}

TEST(CsvStream, TenMillionRowsInTheMemoryOfTenThousand) {
  const Stream small = RunRows(10'000);
  const Stream large = RunRows(10'000'000);
  std::printf(
      "peak resident memory: %ld KiB for 10,000 rows, %ld KiB for 10,000,000 rows"
      " (%zu bytes out)\n",
      small.peak_rss_kib, large.peak_rss_kib, large.bytes);
  EXPECT_EQ(small.lines, 10'000u);
  EXPECT_EQ(large.lines, 10'000'000u);
  EXPECT_EQ(large.status, 2) << "some rows fail";
  // A page table or an allocator arena of slack, nothing that grows with rows.
  EXPECT_LE(large.peak_rss_kib, small.peak_rss_kib + 512);
}

}  // namespace
