#pragma once

// The two forms of the console program that answer from the command line:
// one request, and the whole pipe-size catalogue at once. Each reads its
// texts exactly as the window reads its entries and writes its answer with
// the decimal separator given.

#include <string>
#include <string_view>

#include "calc/pressure_loss.h"
#include "console/streams.h"

namespace console {

// "0,199 bar: çok yüksek, 0,1 bar sınırının üstünde." on standard output.
int AnswerRequest(const calc::EntryTexts& texts, const std::string& separator,
                  const Streams& streams);

// One line for each catalogue pipe (its item, the loss as shown, the grade)
// and last the smallest pipe within the limit, or that none is.
int AnswerTable(std::string_view flow, std::string_view length, std::string_view pressure,
                const std::string& separator, const Streams& streams);

// Inside a catch block: the window's message for the error being handled.
std::string_view CaughtFailureMessage();

// A message of more lines on one, for a table row or a CSV column.
std::string OneLine(std::string_view message);

}  // namespace console
