// The calculation's own cost on the rows of a CSV file, beside which
// bench/csv_rows sets the console program's rows per second on the same
// file: each row's four texts read as the window reads them and the loss
// computed, then the same with the loss also shown as the window shows it.
// Prints "calculation_ns=… shown_ns=…" per row, the fastest of the rounds.
//
//   csv_rows_benchmark FILE [rounds]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/pressure_loss.h"
#include "request/grade.h"

namespace {

struct Row {
  std::string flow, length, diameter, pressure;
};

// Plain rows as bench/csv_rows writes them: four fields, no quotes.
std::vector<Row> ReadRows(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<Row> rows;
  std::string line;
  std::getline(file, line);  // the header
  while (std::getline(file, line)) {
    std::vector<std::string> fields;
    std::stringstream split(line);
    std::string field;
    while (std::getline(split, field, ';')) fields.push_back(field);
    if (fields.size() == 4) rows.push_back({fields[0], fields[1], fields[2], fields[3]});
  }
  return rows;
}

template <typename Work>
double FastestNanosecondsPerRow(const std::vector<Row>& rows, int rounds, Work&& work) {
  double best = 1e300;
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (const Row& row : rows) work(row);
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / static_cast<double>(rows.size()));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE [rounds]\n", argv[0]);
    return 2;
  }
  const int rounds = argc > 2 ? std::stoi(argv[2]) : 3;
  const std::vector<Row> rows = ReadRows(argv[1]);
  if (rows.empty()) {
    std::fprintf(stderr, "%s: no rows\n", argv[1]);
    return 2;
  }
  calc::CalculationState state;
  volatile float sink = 0.0f;
  std::size_t shown_bytes = 0;
  const double calculation = FastestNanosecondsPerRow(rows, rounds, [&](const Row& row) {
    calc::CalculatePressureLoss(state, {row.flow, row.length, row.diameter, row.pressure});
    sink = state.PressureLoss;
  });
  const double shown = FastestNanosecondsPerRow(rows, rounds, [&](const Row& row) {
    calc::CalculatePressureLoss(state, {row.flow, row.length, row.diameter, row.pressure});
    shown_bytes += request::ShownLoss(state.PressureLoss, ",").size();
  });
  std::printf("rows=%zu calculation_ns=%.1f shown_ns=%.1f\n", rows.size(), calculation, shown);
  return shown_bytes == 0 ? 1 : 0;
}
