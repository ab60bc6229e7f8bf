#include "console/request_forms.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "calc/pressure_loss.h"
#include "console/utf8.h"
#include "request/entry_reading.h"
#include "request/failure_messages.h"
#include "request/grade.h"
#include "request/pipe_sizes.h"
#include "runtime/conversions/number_reader.h"
#include "runtime/conversions/runtime_error.h"
#include "runtime/conversions/single.h"

namespace console {
namespace {

// Says on standard error what became of a text not read whole; true if it
// said anything.
bool WarnAbout(const Streams& streams, request::Entry entry, std::string_view text) {
  std::string words = request::ReadingWarning(entry, text);
  if (words.empty()) return false;
  // Standard error's own "uyarı: " stands in for the sentence's.
  constexpr std::string_view kStart = "Uyarı: ";
  if (words.compare(0, kStart.size(), kStart) == 0) words.erase(0, kStart.size());
  Warn(streams, words);
  return true;
}

// The table of pipes needs a flow, a length and a pressure above zero: for
// anything else the smallest pipe would mean nothing. The entry's message,
// or "" for a text that reads as such a number.
std::string RefusedForTable(request::Entry entry, std::string_view text) {
  if (conversions::ToSingle(conversions::ReadNumber(text)) > 0.0f) return {};
  std::string words = "--tablo için ";
  words += request::EntryName(entry);
  words += " sıfırdan büyük bir sayı olmalı; ";
  AppendQuoted(words, text);
  words += " yazıldı.";
  return words;
}

// Columns are counted in characters, not bytes: a separator may be one of
// more bytes.
std::size_t Width(std::string_view text) {
  std::size_t width = 0;
  for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return width;
}

void PadTo(std::string& out, std::size_t width, std::size_t used) {
  if (used < width) out.append(width - used, ' ');
}

struct TableRow {
  std::string item;
  std::optional<float> loss;  // none where the calculation failed
  std::string shown;          // the loss as shown, or the failure
  ShownSpeed speed;           // with options
};

// A loss with a limit of the options' and its words: "0,199 bar: çok
// yüksek, 0,03 bar sınırının üstünde.", as request::ResultLine writes it.
std::string OptionsResultLine(const Sizing& sizing, float loss, std::string_view shown,
                              std::string_view no_grade, float limit,
                              const std::string& separator) {
  return request::ResultLine(loss, shown, no_grade, limit,
                             sizing.GradeWords(request::IsAboveLimit(loss, limit), false, limit),
                             separator);
}

}  // namespace

std::string_view CaughtFailureMessage() {
  try {
    throw;
  } catch (const conversions::RuntimeError& error) {
    return request::FailureMessage(error.code());
  } catch (...) {
    return request::kUnexpectedFailureMessage;
  }
}

std::string OneLine(std::string_view message) {
  std::string line(message);
  for (char& c : line) {
    if (c == '\n') c = ' ';
  }
  return line;
}

int AnswerRequest(const calc::EntryTexts& texts, const std::string& separator,
                  const Streams& streams, const AnswerOptions& options) {
  bool warned = false;
  warned |= WarnAbout(streams, request::Entry::Flow, texts.free_air_flow);
  warned |= WarnAbout(streams, request::Entry::Length, texts.pipe_length);
  warned |= WarnAbout(streams, request::Entry::Diameter, texts.inner_diameter);
  warned |= WarnAbout(streams, request::Entry::Pressure, texts.inlet_pressure);
  calc::CalculationState state;
  const Sizing sizing(options, separator);
  float limit = request::kAcceptableLoss;
  try {
    if (options.Any()) {
      sizing.Store(state, texts);
      calc::EvaluatePressureLoss(state);
      limit = sizing.LossLimit(state.InletPressure);
    } else {
      calc::CalculatePressureLoss(state, texts);
    }
  } catch (...) {
    Fail(streams, CaughtFailureMessage());
    return kFailed;
  }
  const std::string no_grade =
      request::NoGradeReason(state.PipeLength, state.InnerDiameter, state.InletPressure);
  const std::string shown = request::ShownLoss(state.PressureLoss, separator);
  std::string line;
  if (options.Any()) {
    line = OptionsResultLine(sizing, state.PressureLoss, shown, no_grade, limit, separator);
    line.pop_back();  // its period, after the words of what it was computed with
    line += "; " + sizing.PressureWords();
    if (!sizing.UnitWords().empty()) line += "; " + sizing.UnitWords();
    line += ".\n";
  } else {
    line = request::ResultLine(state.PressureLoss, shown, no_grade, separator) + "\n";
  }
  if (!WriteAll(streams.out, line)) return OutputFailed(streams);
  if (warned || !no_grade.empty()) return kWarnings;
  return request::IsAboveLimit(state.PressureLoss, limit) ? kAboveLimit : kWithinLimit;
}

int AnswerTable(std::string_view flow, std::string_view length, std::string_view pressure,
                const std::string& separator, const Streams& streams,
                const AnswerOptions& options) {
  try {
    for (const auto& [entry, text] :
         {std::pair{request::Entry::Flow, flow}, std::pair{request::Entry::Length, length},
          std::pair{request::Entry::Pressure, pressure}}) {
      const std::string refused = RefusedForTable(entry, text);
      if (!refused.empty()) {
        Fail(streams, refused);
        return kFailed;
      }
    }
  } catch (...) {
    Fail(streams, CaughtFailureMessage());
    return kFailed;
  }
  bool warned = false;
  warned |= WarnAbout(streams, request::Entry::Flow, flow);
  warned |= WarnAbout(streams, request::Entry::Length, length);
  warned |= WarnAbout(streams, request::Entry::Pressure, pressure);

  const bool with_options = options.Any();
  const Sizing sizing(options, separator);
  // The same for every pipe: the pressure the formula takes, and the limit.
  float formula_pressure = 0.0f;
  float limit = request::kAcceptableLoss;
  std::vector<TableRow> rows;
  std::optional<std::string_view> first_failure;
  std::size_t item_width = 0;
  std::size_t shown_width = 0;
  std::size_t speed_width = 0;
  for (const request::PipeSize& size : request::kPipeSizes) {
    TableRow row{request::PipeSizeItem(size), std::nullopt, {}, {}};
    calc::CalculationState state;
    try {
      const calc::EntryTexts texts{flow, length, row.item, pressure};
      if (with_options) {
        const float gauge = sizing.Store(state, texts);
        formula_pressure = state.InletPressure;
        limit = sizing.LossLimit(formula_pressure);
        calc::EvaluatePressureLoss(state);
        row.speed = ShowSpeed(AirSpeed(state.FreeAirFlow, state.InnerDiameter, gauge), separator);
        speed_width = std::max(speed_width, Width(row.speed.View()));
      } else {
        calc::CalculatePressureLoss(state, texts);
      }
      row.loss = state.PressureLoss;
      row.shown = request::ShownLoss(state.PressureLoss, separator);
      shown_width = std::max(shown_width, Width(row.shown));
    } catch (...) {
      const std::string_view message = CaughtFailureMessage();
      if (!first_failure) first_failure = message;
      row.shown = "hesaplanamadı: " + OneLine(message);
    }
    item_width = std::max(item_width, Width(row.item));
    rows.push_back(std::move(row));
  }

  // The catalogue runs from the smallest pipe up: the first pipe within the
  // loss limit, within the speed limit, and within both.
  const TableRow* smallest = nullptr;
  const TableRow* smallest_for_loss = nullptr;
  const TableRow* smallest_for_speed = nullptr;
  bool any_calculated = false;
  std::string table;
  if (with_options) table += sizing.Conditions(formula_pressure) + ".\n";
  for (const TableRow& row : rows) {
    table += row.item;
    PadTo(table, item_width + 2, Width(row.item));
    if (!row.loss) {
      table += row.shown;
      table += '\n';
      continue;
    }
    any_calculated = true;
    const bool above = request::IsAboveLimit(*row.loss, limit);
    const bool speed_above = sizing.SpeedAbove(row.speed);
    if (!above && smallest_for_loss == nullptr) smallest_for_loss = &row;
    if (!speed_above && smallest_for_speed == nullptr) smallest_for_speed = &row;
    if (!above && !speed_above && smallest == nullptr) smallest = &row;
    PadTo(table, shown_width, Width(row.shown));
    if (!with_options) {
      table += request::ResultLine(*row.loss, row.shown, {}, separator);
      table += '\n';
      continue;
    }
    table += row.shown;
    table += " bar  ";
    PadTo(table, speed_width, Width(row.speed.View()));
    table += row.speed.View();
    table += " m/s";
    const std::string unrounded = request::UnroundedLoss(*row.loss, row.shown, limit, separator);
    if (!unrounded.empty()) table += " (kayıp yuvarlanmadan " + unrounded + ")";
    table += ": " + sizing.GradeWords(above, speed_above, limit) + "\n";
  }
  if (!any_calculated) {
    Fail(streams, *first_failure);
    return kFailed;
  }
  if (!with_options) {
    if (smallest != nullptr) {
      table += "Sınır içinde kalan en küçük boru: " + smallest->item + ", " + smallest->shown +
               " bar.\n";
    } else {
      table += "Hiçbir boru " + request::ShownLoss(request::kAcceptableLoss, separator) +
               " bar sınırı içinde kalmıyor.\n";
    }
  } else if (smallest != nullptr) {
    table += sizing.HasSpeedLimit() ? "Her iki sınır içinde kalan en küçük boru: "
                                    : "Sınır içinde kalan en küçük boru: ";
    table += smallest->item + ", " + smallest->shown + " bar, " +
             std::string(smallest->speed.View()) + " m/s";
    if (sizing.HasSpeedLimit()) {
      if (smallest == smallest_for_loss && smallest == smallest_for_speed) {
        table += "; iki sınır da aynı boruyu belirledi";
      } else if (smallest == smallest_for_loss) {
        table += "; kayıp sınırı belirledi";
      } else if (smallest == smallest_for_speed) {
        table += "; hız sınırı belirledi";
      }
    }
    table += ".\n";
  } else {
    table += "Hiçbir boru " + sizing.LimitShown(limit) + " bar sınırı" + sizing.ShareWords();
    if (sizing.HasSpeedLimit()) table += " ve " + sizing.SpeedLimitWords() + " hız sınırı";
    table += " içinde kalmıyor.\n";
  }
  if (!WriteAll(streams.out, table)) return OutputFailed(streams);
  if (warned) return kWarnings;
  return smallest != nullptr ? kWithinLimit : kAboveLimit;
}

}  // namespace console
