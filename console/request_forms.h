#pragma once

// The two forms of the console program that answer from the command line:
// one request, and the whole pipe-size catalogue at once. Each reads its
// texts exactly as the window reads its entries and writes its answer with
// the decimal separator given.

#include <string>
#include <string_view>

#include "calc/pressure_loss.h"
#include "console/answer_options.h"
#include "console/streams.h"

namespace console {

// "0,199 bar: çok yüksek, 0,1 bar sınırının üstünde." on standard output;
// with options, graded against the limit given and saying what it was
// computed with: "0,199 bar: çok yüksek, 0,03 bar sınırının üstünde;
// basınç: efektif, yazıldığı gibi."
int AnswerRequest(const calc::EntryTexts& texts, const std::string& separator,
                  const Streams& streams, const AnswerOptions& options = {});

// One line for each catalogue pipe (its item, the loss as shown, the grade)
// and last the smallest pipe within the limit, or that none is. With
// options, a first line of what it was computed with, the speed beside
// each loss, and the smallest pipe within both limits where a speed limit
// is given, with the limit that decided.
int AnswerTable(std::string_view flow, std::string_view length, std::string_view pressure,
                const std::string& separator, const Streams& streams,
                const AnswerOptions& options = {});

// Inside a catch block: the window's message for the error being handled.
std::string_view CaughtFailureMessage();

// A message of more lines on one, for a table row or a CSV column.
std::string OneLine(std::string_view message);

}  // namespace console
