#pragma once

// The CSV form of the console program: rows "debi;uzunluk;çap;basınç" in,
// each row out with three columns added: the loss as shown, the grade in
// words and, for a row that fails, the window's message (the others go on).
// An optional header row gets the names of the added columns. An empty line
// stays an empty line, so that output lines match input lines; each row ends
// as it ended in the input (CR LF or LF). Fields that need it are quoted on
// output.

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/pressure_loss.h"
#include "console/csv_reader.h"
#include "console/output_buffer.h"
#include "console/streams.h"

namespace console {

class CsvCalculator {
 public:
  explicit CsvCalculator(const std::string& separator);

  // Appends the output of row to out, and warnings and row failures, one
  // line each, to diagnostics.
  void Answer(const CsvRow& row, OutputBuffer& out, std::string& diagnostics);

  // The last lines of standard error once every row is answered: how many
  // warnings were left out and how many rows failed.
  void Summarize(std::string& diagnostics) const;

  // Within the limit when every row is, above it when some row is and none
  // failed, failed when some row failed.
  int Status() const;

 private:
  // Warnings go to diagnostics unless it is null: for texts known to be
  // read as meant there are none.
  void Calculate(const CsvRow& row, OutputBuffer& out, std::string* diagnostics);
  void FailRow(const CsvRow& row, std::string_view message, OutputBuffer& out);
  void Note(const CsvRow& row, std::string_view words, std::string& diagnostics);
  std::string_view Ending(const CsvRow& row);

  std::string separator_;
  // The grade's column with the semicolons around it and the row's ending,
  // by [above the limit][ended with CR LF].
  std::string grade_and_ending_[2][2];
  calc::CalculationState state_;
  bool first_row_ = true;
  std::string_view last_ending_ = "\n";
  std::size_t warnings_ = 0;
  std::size_t rows_above_ = 0;
  std::size_t rows_failed_ = 0;
  std::size_t first_failed_line_ = 0;
  std::string cell_;  // scratch, kept for its capacity
};

// Reads standard input to its end and writes the answers; the exit status.
int AnswerCsv(const std::string& separator, const Streams& streams);

}  // namespace console
