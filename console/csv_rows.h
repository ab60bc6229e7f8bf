#pragma once

// The CSV form of the console program: rows "debi;uzunluk;çap;basınç" in,
// each row out with four columns added: the loss as shown, the grade in
// words ("değerlendirilemez" for a loss that is no grade), for a row that
// fails the reason (the others go on), and the row's own warnings: each
// field not read whole and why the loss is no grade (and, for a loss shown
// as the limit but above or below it, the loss unrounded). Fields are read as the
// spreadsheet that saved them meant (console/sheet_number.h); a field that
// is no number of a sheet, such as a catalogue item, is read as the window
// reads it. An optional header, the first row that is not empty, gets the
// names of the added columns. An empty line stays an empty line, so that
// output lines match input lines; each row ends as it ended in the input
// (CR LF or LF). Fields that need it are quoted on output.
//
// With options (console/answer_options.h) the loss is graded against the
// limits given, a column of the air's speed follows the loss, and the
// header's loss column says what the loss was computed with; without a
// header, the summary on standard error says so.

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/pressure_loss.h"
#include "console/answer_options.h"
#include "console/csv_reader.h"
#include "console/output_buffer.h"
#include "console/sheet_number.h"
#include "console/streams.h"

namespace console {

class CsvCalculator {
 public:
  CsvCalculator(const std::string& separator, DecimalMark mark = DecimalMark::Either,
                const AnswerOptions& options = {});

  // Appends the output of row to out.
  void Answer(const CsvRow& row, OutputBuffer& out);

  // The last lines of standard error once every row is answered: how many
  // rows carry warnings and how many failed, and the first of each.
  void Summarize(std::string& diagnostics) const;

  // Failed when some row failed; else with warnings when some row has them;
  // else above the limit when some row is, within it when every row is.
  int Status() const;

 private:
  // The four fields of most rows: numbers of a sheet, or a catalogue item
  // as the diameter, each read whole.
  bool ReadPlainNumbers(const CsvRow& row);
  // Every other row of four fields; false where it failed.
  bool ReadFields(const CsvRow& row, OutputBuffer& out);
  void Calculate(const CsvRow& row, OutputBuffer& out);
  template <bool kWithOptions>
  bool Evaluate(const CsvRow& row, OutputBuffer& out, float& gauge, float& limit);
  void PutFields(const CsvRow& row, OutputBuffer& out);
  void SayUnrounded(const std::string& shown, float limit, bool share);
  template <bool kWithOptions>
  void Calculate(const CsvRow& row, OutputBuffer& out);
  void FailRow(const CsvRow& row, std::string_view message, OutputBuffer& out);
  std::string_view Ending(const CsvRow& row);

  std::string separator_;
  DecimalMark mark_;
  Sizing sizing_;
  bool with_options_;
  std::string added_columns_;  // the header's
  // The grade's column with the semicolons around it, up to the warnings,
  // by [above the loss limit][above the speed limit], for a limit in bar.
  std::string grade_[2][2];
  std::string no_grade_;
  float limit_;              // the loss limit in bar, unless a share
  std::string limit_shown_;  // that limit as a loss is shown, "0,1"
  bool header_ = false;
  calc::CalculationState state_;
  double values_[4] = {};
  bool first_row_ = true;
  std::string_view last_ending_ = "\n";
  std::size_t rows_above_ = 0;
  std::size_t rows_failed_ = 0;
  std::size_t first_failed_line_ = 0;
  std::size_t rows_warned_ = 0;
  std::size_t first_warned_line_ = 0;
  std::string words_;   // the row's warnings
  std::string cell_;    // scratch, kept for its capacity
  std::string number_;  // scratch of the sheet number reader
};

// Reads standard input to its end and writes the answers; the exit status.
int AnswerCsv(const std::string& separator, DecimalMark mark, const Streams& streams,
              const AnswerOptions& options = {});

}  // namespace console
