#include "console/csv_rows.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "console/csv_input.h"
#include "console/line_words.h"
#include "console/request_forms.h"
#include "console/utf8.h"
#include "request/entry_reading.h"
#include "request/grade.h"
#include "runtime/conversions/number_reader.h"
#include "runtime/conversions/single.h"

namespace console {
namespace {

constexpr std::size_t kFields = 4;
constexpr std::string_view kAddedColumns = "basınç kaybı (bar);değerlendirme;hata;uyarı";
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
      if (conversions::ScanNumber(field).length != 0) return false;
    } catch (const std::exception&) {
      return false;  // a number too large for a double is a number too
    }
  }
  return text;
}

bool IsEmptyLine(const CsvRow& row) {
  return !row.too_long && row.fields.size() == 1 && row.fields[0].empty();
}

// Both readings of an ambiguous field, in the locale's writing.
std::string Reading(double value, const std::string& separator) {
  return request::ShortestText(conversions::ToSingle(value), separator);
}

}  // namespace

CsvCalculator::CsvCalculator(const std::string& separator, DecimalMark mark,
                             const AnswerOptions& options)
    : separator_(separator),
      mark_(mark),
      sizing_(options, separator),
      with_options_(options.Any()),
      limit_(sizing_.LossLimit(0.0f)) {
  if (!with_options_) {
    added_columns_ = kAddedColumns;
    for (bool above : {false, true}) {
      grade_[above][false] = ";" + request::GradeWords(above, separator) + ";;";
    }
  } else {
    // One field, quoted for its semicolons.
    added_columns_ = "\"basınç kaybı (bar; " + sizing_.PressureWords();
    if (!sizing_.UnitWords().empty()) added_columns_ += "; " + sizing_.UnitWords();
    added_columns_ += ")\";hız (m/s);değerlendirme;hata;uyarı";
    for (bool above : {false, true}) {
      for (bool speed_above : {false, true}) {
        grade_[above][speed_above] = ";" + sizing_.GradeWords(above, speed_above, limit_) + ";;";
      }
    }
  }
  no_grade_ = ";" + std::string(request::kNoGrade) + ";;";
  limit_shown_ = request::ShownLoss(limit_, separator);
}

std::string_view CsvCalculator::Ending(const CsvRow& row) {
  if (row.ended) last_ending_ = row.crlf ? "\r\n" : "\n";
  return last_ending_;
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
  if (with_options_) out.Put(';');
  AppendField(out, OneLine(message));
  out.Put(';');
  out.Put(Ending(row));
}

bool CsvCalculator::ReadPlainNumbers(const CsvRow& row) {
  for (std::size_t i = 0; i < kFields; ++i) {
    if (ReadPlainSheetNumber(row.fields[i], mark_, number_, values_[i])) continue;
    const SheetNumber number = ReadSheetNumber(row.fields[i], mark_, number_);
    if (number.kind == SheetNumber::Kind::Number) {
      values_[i] = number.value;
    } else if (number.kind == SheetNumber::Kind::NotNumber &&
               request::ReadWhole(request::kEntries[i], row.fields[i])) {
      values_[i] = conversions::ReadNumber(row.fields[i]);  // a catalogue item
    } else {
      return false;
    }
  }
  return true;
}

bool CsvCalculator::ReadFields(const CsvRow& row, OutputBuffer& out) {
  words_.clear();
  for (std::size_t i = 0; i < kFields; ++i) {
    const request::Entry entry = request::kEntries[i];
    const std::string_view field = row.fields[i];
    const SheetNumber number = ReadSheetNumber(field, mark_, number_);
    if (number.kind == SheetNumber::Kind::Number) {
      values_[i] = number.value;
      continue;
    }
    if (number.kind == SheetNumber::Kind::NotNumber) {
      // A catalogue item, or a text: read as the window reads it.
      values_[i] = conversions::ReadNumber(field);
      const std::string warning = request::ReadingWarning(entry, field);
      if (!warning.empty()) {
        if (!words_.empty()) words_ += ' ';
        words_ += warning;
      }
      continue;
    }
    std::string reason(request::EntryName(entry));
    reason += " alanı ";
    cell_.clear();
    AppendQuoted(cell_, field);
    reason += cell_;
    if (number.kind == SheetNumber::Kind::Ambiguous) {
      reason += " iki türlü okunabilir: nokta ondalık ayırıcıysa " +
                Reading(number.as_decimal, separator_) + ", binlik ayırıcıysa " +
                Reading(number.as_grouped, separator_) +
                ". Hangisi olduğunu --ondalik nokta ya da --ondalik virgül ile belirtin.";
    } else {
      reason += " bir sayı olarak okunamadı: ayırıcılar bir tablonun yazacağı yerde değil.";
    }
    FailRow(row, reason, out);
    return false;
  }
  return true;
}

void CsvCalculator::Calculate(const CsvRow& row, OutputBuffer& out) {
  if (with_options_) {
    Calculate<true>(row, out);
  } else {
    Calculate<false>(row, out);
  }
}

// The row's four fields: a row read without quotes as it came in.
inline void CsvCalculator::PutFields(const CsvRow& row, OutputBuffer& out) {
  if (row.plain) {
    out.Put(row.raw);
    return;
  }
  for (std::size_t i = 0; i < kFields; ++i) {
    if (i > 0) out.Put(';');
    AppendField(out, row.fields[i]);
  }
}

// The four values stored as the window stores its entries, in the units and
// with the pressure the options ask for, and the loss; false where the
// calculation failed, which fails the row. gauge is the pressure as typed,
// limit the loss limit in bar.
template <bool kWithOptions>
inline bool CsvCalculator::Evaluate(const CsvRow& row, OutputBuffer& out, float& gauge,
                                    float& limit) {
  try {
    state_.FreeAirFlow =
        conversions::ToSingle(kWithOptions ? sizing_.FlowPerMinute(values_[0]) : values_[0]);
    state_.PipeLength = conversions::ToSingle(values_[1]);
    state_.InnerDiameter = conversions::ToSingle(values_[2]);
    state_.InletPressure = conversions::ToSingle(values_[3]);
    gauge = state_.InletPressure;
    if constexpr (kWithOptions) {
      sizing_.TakePressure(state_);
      if (sizing_.LimitIsShare()) limit = sizing_.LossLimit(state_.InletPressure);
    }
    calc::EvaluatePressureLoss(state_);
  } catch (...) {
    FailRow(row, CaughtFailureMessage(), out);
    return false;
  }
  return true;
}

// A loss shown as the limit but on either side of it: the words say which,
// so that the grade never seems to contradict the number.
inline void CsvCalculator::SayUnrounded(const std::string& shown, float limit, bool share) {
  if (state_.PressureLoss == limit) return;
  if (share ? shown != request::ShownLoss(limit, separator_) : shown != limit_shown_) return;
  if (!words_.empty()) words_ += ' ';
  // In pieces, into the words kept for their capacity: no row allocates.
  words_ += "Kayıp yuvarlanmadan ";
  words_ += request::UnroundedLoss(state_.PressureLoss, shown, limit, separator_);
  words_ += " bar.";
}

// Without options, the rows of most files, as they were answered before the
// options came: none of their work done, not even a test of them per row.
template <bool kWithOptions>
void CsvCalculator::Calculate(const CsvRow& row, OutputBuffer& out) {
  float gauge = 0.0f;
  float limit = limit_;
  if (!Evaluate<kWithOptions>(row, out, gauge, limit)) return;
  const std::string no_grade =
      request::NoGradeReason(state_.PipeLength, state_.InnerDiameter, state_.InletPressure);
  if (!no_grade.empty()) {
    if (!words_.empty()) words_ += ' ';
    words_ += "Sonuç değerlendirilemez: ";
    words_ += no_grade;
    words_ += '.';
  }
  if (!words_.empty() && rows_warned_++ == 0) first_warned_line_ = row.line;
  PutFields(row, out);
  out.Put(';');
  const std::string shown = request::ShownLoss(state_.PressureLoss, separator_);
  out.Put(shown);
  ShownSpeed speed;
  if constexpr (kWithOptions) {
    speed = ShowSpeed(AirSpeed(state_.FreeAirFlow, state_.InnerDiameter, gauge), separator_);
    out.Put(';');
    out.Put(speed.View());
  }
  if (!no_grade.empty()) {
    out.Put(no_grade_);
  } else {
    const bool above = request::IsAboveLimit(state_.PressureLoss, limit);
    const bool speed_above = kWithOptions && sizing_.SpeedAbove(speed);
    if (above || speed_above) ++rows_above_;
    if (kWithOptions && sizing_.LimitIsShare()) {
      out.Put(';');
      out.Put(sizing_.GradeWords(above, speed_above, limit));
      out.Put(";;");
    } else {
      out.Put(grade_[above][speed_above]);
    }
    SayUnrounded(shown, limit, kWithOptions && sizing_.LimitIsShare());
  }
  AppendField(out, words_);
  out.Put(Ending(row));
}

void CsvCalculator::Answer(const CsvRow& row, OutputBuffer& out) {
  if (row.unclosed_quote) {
    first_row_ = false;
    FailRow(row, UnclosedQuoteMessage(row.line), out);
    return;
  }
  // Most rows: four numbers of a sheet, all read whole.
  if (!first_row_ && row.fields.size() == kFields && !row.too_long) {
    bool read = false;
    try {
      read = ReadPlainNumbers(row);
    } catch (...) {
      FailRow(row, CaughtFailureMessage(), out);
      return;
    }
    if (read) {
      words_.clear();
      Calculate(row, out);
      return;
    }
  }
  if (IsEmptyLine(row)) {
    out.Put(Ending(row));
    return;
  }
  const bool first = first_row_;
  first_row_ = false;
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
    header_ = true;
    for (std::string_view field : row.fields) {
      AppendField(out, field);
      out.Put(';');
    }
    out.Put(added_columns_);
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
  try {
    if (!ReadFields(row, out)) return;
  } catch (...) {
    FailRow(row, CaughtFailureMessage(), out);
    return;
  }
  Calculate(row, out);
}

void CsvCalculator::Summarize(std::string& diagnostics) const {
  if (with_options_ && !first_row_ && !header_) {
    diagnostics +=
        "uyarı: girdide başlık satırı yok: kayıp sütunundan sonraki sütun hızdır (m/s); " +
        sizing_.PressureWords();
    if (!sizing_.UnitWords().empty()) diagnostics += "; " + sizing_.UnitWords();
    diagnostics += ".\n";
  }
  if (rows_warned_ > 0) {
    diagnostics += "uyarı: " + std::to_string(rows_warned_) + " satırda uyarı var (ilki satır " +
                   std::to_string(first_warned_line_) + "); ayrıntısı satırın uyarı sütununda.\n";
  }
  if (rows_failed_ > 0) {
    diagnostics += "hata: " + std::to_string(rows_failed_) + " satır hesaplanamadı (ilki satır " +
                   std::to_string(first_failed_line_) + "); nedeni satırın hata sütununda.\n";
  }
}

int CsvCalculator::Status() const {
  if (rows_failed_ > 0) return kFailed;
  if (rows_warned_ > 0) return kWarnings;
  return rows_above_ > 0 ? kAboveLimit : kWithinLimit;
}

int AnswerCsv(const std::string& separator, DecimalMark mark, const Streams& streams,
              const AnswerOptions& options) {
  CsvInput input;
  CsvReader reader;
  CsvCalculator calculator(separator, mark, options);
  std::vector<char> chunk(kChunk);
  OutputBuffer out;
  std::string diagnostics;
  const auto answer = [&](const CsvRow& row) { calculator.Answer(row, out); };
  // Output goes out in whole rows; what could not be written ends the run.
  const auto flush = [&](std::size_t at_least) {
    if (!diagnostics.empty()) {
      WriteAll(streams.err, diagnostics);
      diagnostics.clear();
    }
    if (out.Size() < at_least) return true;
    const bool written = WriteRows(streams.out, out.View());
    out.Clear();
    return written;
  };
  // The input's text to the rows, the answer begun with a byte order mark
  // where the input or the system calls for one.
  bool begun = false;
  const auto begin_rows = [&] {
    if (MarksRows(streams.out, input.MarksOutput())) out.Put("\xEF\xBB\xBF");
  };
  const auto read = [&](std::string_view text) {
    if (text.empty()) return;
    if (!begun) begin_rows();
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
  if (!begun) begin_rows();
  reader.Finish(answer);
  calculator.Summarize(diagnostics);
  if (!flush(0)) return OutputFailed(streams);
  return calculator.Status();
}

}  // namespace console
