#include "console/csv_rows.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "console/csv_input.h"
#include "console/line_words.h"
#include "console/part_read.h"
#include "console/request_forms.h"
#include "console/utf8.h"
#include "request/grade.h"
#include "runtime/conversions/number_reader.h"

namespace console {
namespace {

constexpr std::size_t kFields = 4;
constexpr std::array<Entry, kFields> kEntries = {Entry::Flow, Entry::Length, Entry::Diameter,
                                                 Entry::Pressure};
constexpr std::string_view kAddedColumns = "basınç kaybı (bar);değerlendirme;hata";
// Warnings past these many go uncounted on standard error, but counted.
constexpr std::size_t kWarningsShown = 20;
constexpr std::size_t kChunk = 64 * 1024;

// The bytes that make a field quoted on output, as a table.
struct QuotedBytes {
  bool quoted[256] = {};
  constexpr QuotedBytes() {
    for (char c : {';', '"', '\r', '\n'}) quoted[static_cast<unsigned char>(c)] = true;
  }
};
constexpr QuotedBytes kQuotedBytes;

bool NeedsQuotes(std::string_view field) {
  for (char c : field) {
    if (kQuotedBytes.quoted[static_cast<unsigned char>(c)]) return true;
  }
  return false;
}

void AppendField(OutputBuffer& out, std::string_view field) {
  if (!NeedsQuotes(field)) {
    out.Put(field);
    return;
  }
  // Each quote doubled: the text up to and with it, then the quote again.
  out.Put('"');
  for (std::size_t quote; (quote = field.find('"')) != std::string_view::npos;) {
    out.Put(field.substr(0, quote + 1));
    out.Put('"');
    field.remove_prefix(quote + 1);
  }
  out.Put(field);
  out.Put('"');
}

// A header names the columns: some field holds text, and none starts with
// a number.
bool IsHeader(const CsvRow& row) {
  bool text = false;
  for (std::string_view field : row.fields) {
    if (field.find_first_not_of(" \t") != std::string_view::npos) text = true;
    try {
      if (runtime::ScanNumber(field).length != 0) return false;
    } catch (const std::exception&) {
      return false;  // a number too large for a double is a number too
    }
  }
  return text;
}

bool IsEmptyLine(const CsvRow& row) {
  return !row.too_long && row.fields.size() == 1 && row.fields[0].empty();
}

}  // namespace

CsvCalculator::CsvCalculator(const std::string& separator) : separator_(separator) {
  for (bool above : {false, true}) {
    const std::string grade = ";" + request::GradeWords(above, separator) + ";";
    grade_and_ending_[above][false] = grade + "\n";
    grade_and_ending_[above][true] = grade + "\r\n";
  }
}

std::string_view CsvCalculator::Ending(const CsvRow& row) {
  if (row.ended) last_ending_ = row.crlf ? "\r\n" : "\n";
  return last_ending_;
}

void CsvCalculator::Note(const CsvRow& row, std::string_view words, std::string& diagnostics) {
  if (++warnings_ > kWarningsShown) return;
  diagnostics += "uyarı: satır ";
  diagnostics += std::to_string(row.line);
  diagnostics += ": ";
  diagnostics += words;
  diagnostics += '\n';
}

void CsvCalculator::FailRow(const CsvRow& row, std::string_view message, OutputBuffer& out) {
  if (rows_failed_++ == 0) first_failed_line_ = row.line;
  // The four columns, as many as the row has of them, made valid text.
  for (std::size_t i = 0; i < kFields; ++i) {
    if (i < row.fields.size()) {
      cell_.clear();
      AppendValidUtf8(cell_, row.fields[i]);
      AppendField(out, cell_);
    }
    out.Put(';');
  }
  out.Put(';');
  out.Put(';');
  AppendField(out, OneLine(message));
  out.Put(Ending(row));
}

void CsvCalculator::Calculate(const CsvRow& row, OutputBuffer& out, std::string* diagnostics) {
  const std::vector<std::string_view>& f = row.fields;
  try {
    calc::CalculatePressureLoss(state_, {f[0], f[1], f[2], f[3]});
  } catch (...) {
    FailRow(row, CaughtFailureMessage(), out);
    return;
  }
  for (std::size_t i = 0; diagnostics != nullptr && i < kFields; ++i) {
    const std::string words = PartReadWarning(kEntries[i], f[i]);
    if (!words.empty()) Note(row, words, *diagnostics);
  }
  // A row read without quotes goes out as it came in.
  if (row.plain) {
    out.Put(row.raw);
  } else {
    for (std::size_t i = 0; i < kFields; ++i) {
      if (i > 0) out.Put(';');
      AppendField(out, f[i]);
    }
  }
  const bool above = request::IsAboveLimit(state_.PressureLoss);
  if (above) ++rows_above_;
  out.Put(';');
  out.Put(request::ShownLoss(state_.PressureLoss, separator_));
  out.Put(grade_and_ending_[above][Ending(row).size() == 2]);
}

void CsvCalculator::Answer(const CsvRow& row, OutputBuffer& out, std::string& diagnostics) {
  const bool first = first_row_;
  first_row_ = false;
  if (row.unclosed_quote) {
    FailRow(row, UnclosedQuoteMessage(row.line), out);
    return;
  }
  // Most rows: four plain numbers, or a catalogue item for the diameter,
  // all valid text and read whole.
  if (!first && row.fields.size() == kFields && ReadAsMeant(Entry::Flow, row.fields[0]) &&
      ReadAsMeant(Entry::Length, row.fields[1]) && ReadAsMeant(Entry::Diameter, row.fields[2]) &&
      ReadAsMeant(Entry::Pressure, row.fields[3])) {
    Calculate(row, out, nullptr);
    return;
  }
  if (IsEmptyLine(row)) {
    out.Put(Ending(row));
    return;
  }
  if (row.too_long) {
    FailRow(row,
            "satır çok uzun: bir satır en çok " + std::to_string(CsvReader::kDefaultRowLimit) +
                " bayt olabilir.",
            out);
    return;
  }
  const bool valid = row.plain ? IsValidUtf8(row.raw)
                               : std::all_of(row.fields.begin(), row.fields.end(), IsValidUtf8);
  if (!valid) {
    FailRow(row, "satır geçerli UTF-8 metni değil.", out);
    return;
  }
  if (first && IsHeader(row)) {
    for (std::string_view field : row.fields) {
      AppendField(out, field);
      out.Put(';');
    }
    out.Put(kAddedColumns);
    out.Put(Ending(row));
    return;
  }
  if (row.fields.size() != kFields) {
    FailRow(row,
            "satırda 4 alan olmalı (debi, uzunluk, çap, basınç), " +
                std::to_string(row.fields.size()) + " alan var.",
            out);
    return;
  }
  Calculate(row, out, &diagnostics);
}

void CsvCalculator::Summarize(std::string& diagnostics) const {
  if (warnings_ > kWarningsShown) {
    diagnostics += "uyarı: " + std::to_string(warnings_ - kWarningsShown) +
                   " uyarı daha yazılmadı; ilk " + std::to_string(kWarningsShown) +
                   " uyarı yukarıda.\n";
  }
  if (rows_failed_ > 0) {
    diagnostics += "hata: " + std::to_string(rows_failed_) + " satır hesaplanamadı (ilki satır " +
                   std::to_string(first_failed_line_) + "); nedeni satırın hata sütununda.\n";
  }
}

int CsvCalculator::Status() const {
  if (rows_failed_ > 0) return kFailed;
  return rows_above_ > 0 ? kAboveLimit : kWithinLimit;
}

int AnswerCsv(const std::string& separator, const Streams& streams) {
  CsvInput input;
  CsvReader reader;
  CsvCalculator calculator(separator);
  std::vector<char> chunk(kChunk);
  OutputBuffer out;
  std::string diagnostics;
  const auto answer = [&](const CsvRow& row) { calculator.Answer(row, out, diagnostics); };
  // Output goes out in whole rows; what could not be written ends the run.
  const auto flush = [&](std::size_t at_least) {
    if (!diagnostics.empty()) {
      WriteAll(streams.err, diagnostics);
      diagnostics.clear();
    }
    if (out.Size() < at_least) return true;
    const bool written = WriteAll(streams.out, out.View());
    out.Clear();
    return written;
  };
  // The input's text to the rows, the answer begun with a byte order mark
  // where the input calls for one.
  bool begun = false;
  const auto read = [&](std::string_view text) {
    if (text.empty()) return;
    if (!begun && input.MarksOutput()) out.Put("\xEF\xBB\xBF");
    begun = true;
    reader.Feed(text, answer);
  };
  std::size_t read_bytes = 0;
  while ((read_bytes = std::fread(chunk.data(), 1, chunk.size(), streams.in)) > 0) {
    read(input.Take(std::string_view(chunk.data(), read_bytes)));
    if (input.Refused()) {
      Fail(streams, input.Refusal());
      return kFailed;
    }
    if (!flush(kChunk)) return OutputFailed(streams);
  }
  if (std::ferror(streams.in)) {
    flush(0);
    Fail(streams, "standart girdi okunamadı.");
    return kFailed;
  }
  read(input.Finish());
  if (input.Refused()) {
    Fail(streams, input.Refusal());
    return kFailed;
  }
  if (!begun && input.MarksOutput()) out.Put("\xEF\xBB\xBF");
  reader.Finish(answer);
  calculator.Summarize(diagnostics);
  if (!flush(0)) return OutputFailed(streams);
  return calculator.Status();
}

}  // namespace console
