// The CSV reader and the rows answered from it: any bytes, fed whole or in
// two pieces split anywhere, give the same rows; a plain row's raw text is
// its fields joined by semicolons; the answer, with the console's options
// and without, is valid UTF-8, and reading it again gives as many rows as
// the input had.

#include <cstdint>
#include <string>
#include <vector>

#include "console/answer_options.h"
#include "console/csv_reader.h"
#include "console/csv_rows.h"
#include "console/utf8.h"
#include "fuzz/fuzz_check.h"

namespace {

struct Row {
  std::vector<std::string> fields;
  bool crlf = false;
  bool too_long = false;
  bool unclosed_quote = false;
  std::size_t line = 0;
  bool operator==(const Row& other) const {
    return fields == other.fields && crlf == other.crlf && too_long == other.too_long &&
           unclosed_quote == other.unclosed_quote && line == other.line;
  }
};

// A small row limit, so that the fuzzer meets rows over it.
constexpr std::size_t kLimit = 256;

std::vector<Row> ReadRows(std::string_view input, std::size_t split) {
  console::CsvReader reader(kLimit);
  std::vector<Row> rows;
  const auto take = [&](const console::CsvRow& row) {
    FUZZ_CHECK(rows.empty() || row.line > rows.back().line, "row on line %zu after line %zu",
               row.line, rows.empty() ? 0 : rows.back().line);
    rows.push_back({{row.fields.begin(), row.fields.end()},
                    row.crlf,
                    row.too_long,
                    row.unclosed_quote,
                    row.line});
    FUZZ_CHECK(row.too_long || !row.fields.empty(), "a row without fields on line %zu", row.line);
    if (row.plain && !row.too_long) {
      std::string joined;
      for (std::size_t i = 0; i < row.fields.size(); ++i) {
        if (i > 0) joined += ';';
        joined += row.fields[i];
      }
      FUZZ_CHECK(joined == row.raw, "raw text of the row on line %zu", row.line);
    }
  };
  reader.Feed(input.substr(0, split), take);
  reader.Feed(input.substr(split), take);
  reader.Finish(take);
  return rows;
}

// Answers run longer than their rows (a byte that is not UTF-8 becomes
// three, a message is added): read with a limit no answer reaches, so that
// a quoted line break in an answer over the row limit cannot end its row
// as a quote left open.
std::size_t CountRows(std::string_view text) {
  console::CsvReader reader(4 * kLimit);
  std::size_t rows = 0;
  const auto count = [&](const console::CsvRow&) { ++rows; };
  reader.Feed(text, count);
  reader.Finish(count);
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);
  const std::vector<Row> whole = ReadRows(input, size);
  FUZZ_CHECK(whole == ReadRows(input, split), "rows differ when split at %zu", split);

  // The rows answered as the window grades them, and with every option of
  // the console's: a share of the absolute pressure, a speed limit, l/s.
  console::AnswerOptions options;
  options.absolute = true;
  console::ReadLossLimit("5%", options);
  console::ReadSpeedLimit("6", options);
  console::ReadFlowUnit("l/s", options);
  for (const console::AnswerOptions& given : {console::AnswerOptions{}, options}) {
    console::CsvReader reader(kLimit);
    console::CsvCalculator calculator(",", console::DecimalMark::Either, given);
    console::OutputBuffer out;
    std::string diagnostics;
    std::size_t rows = 0;
    const auto answer = [&](const console::CsvRow& row) {
      ++rows;
      calculator.Answer(row, out);
    };
    reader.Feed(input, answer);
    reader.Finish(answer);
    calculator.Summarize(diagnostics);
    FUZZ_CHECK(console::IsValidUtf8(out.View()), "the answer is not UTF-8");
    FUZZ_CHECK(console::IsValidUtf8(diagnostics), "standard error is not UTF-8");
    FUZZ_CHECK(CountRows(out.View()) == rows, "%zu rows in, %zu out", rows, CountRows(out.View()));
    const int status = calculator.Status();
    FUZZ_CHECK(status >= 0 && status <= 3, "status %d", status);
  }
  return 0;
}
