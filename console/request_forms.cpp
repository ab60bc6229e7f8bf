#include "console/request_forms.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>
#include <vector>

#include "calc/pressure_loss.h"
#include "console/part_read.h"
#include "request/failure_messages.h"
#include "request/grade.h"
#include "request/pipe_sizes.h"
#include "runtime/conversions/runtime_error.h"

namespace console {
namespace {

void WarnAbout(const Streams& streams, Entry entry, std::string_view text) {
  const std::string words = PartReadWarning(entry, text);
  if (!words.empty()) Warn(streams, words);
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
};

}  // namespace

std::string_view CaughtFailureMessage() {
  try {
    throw;
  } catch (const runtime::RuntimeError& error) {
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

int AnswerRequest(const RequestTexts& texts, const std::string& separator, const Streams& streams) {
  WarnAbout(streams, Entry::Flow, texts.flow);
  WarnAbout(streams, Entry::Length, texts.length);
  WarnAbout(streams, Entry::Diameter, texts.diameter);
  WarnAbout(streams, Entry::Pressure, texts.pressure);
  calc::CalculationState state;
  try {
    calc::CalculatePressureLoss(state, {texts.flow, texts.length, texts.diameter, texts.pressure});
  } catch (...) {
    Fail(streams, CaughtFailureMessage());
    return kFailed;
  }
  const bool above = request::IsAboveLimit(state.PressureLoss);
  const std::string line =
      request::ResultLine(request::ShownLoss(state.PressureLoss, separator), above, separator) +
      "\n";
  if (!WriteAll(streams.out, line)) return OutputFailed(streams);
  return above ? kAboveLimit : kWithinLimit;
}

int AnswerTable(std::string_view flow, std::string_view length, std::string_view pressure,
                const std::string& separator, const Streams& streams) {
  WarnAbout(streams, Entry::Flow, flow);
  WarnAbout(streams, Entry::Length, length);
  WarnAbout(streams, Entry::Pressure, pressure);

  std::vector<TableRow> rows;
  std::optional<std::string_view> first_failure;
  std::size_t item_width = 0;
  std::size_t shown_width = 0;
  for (const request::PipeSize& size : request::kPipeSizes) {
    TableRow row{request::PipeSizeItem(size), std::nullopt, {}};
    calc::CalculationState state;
    try {
      calc::CalculatePressureLoss(state, {flow, length, row.item, pressure});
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

  const TableRow* smallest = nullptr;  // the catalogue runs from the smallest pipe up
  bool any_calculated = false;
  std::string table;
  for (const TableRow& row : rows) {
    table += row.item;
    PadTo(table, item_width + 2, Width(row.item));
    if (row.loss) {
      any_calculated = true;
      const bool above = request::IsAboveLimit(*row.loss);
      if (!above && smallest == nullptr) smallest = &row;
      PadTo(table, shown_width, Width(row.shown));
      table += request::ResultLine(row.shown, above, separator);
    } else {
      table += row.shown;
    }
    table += '\n';
  }
  if (!any_calculated) {
    Fail(streams, *first_failure);
    return kFailed;
  }
  if (smallest != nullptr) {
    table +=
        "Sınır içinde kalan en küçük boru: " + smallest->item + ", " + smallest->shown + " bar.\n";
  } else {
    table += "Hiçbir boru " + request::ShownLoss(request::kAcceptableLoss, separator) +
             " bar sınırı içinde kalmıyor.\n";
  }
  if (!WriteAll(streams.out, table)) return OutputFailed(streams);
  return smallest != nullptr ? kWithinLimit : kAboveLimit;
}

}  // namespace console
