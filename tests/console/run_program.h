#pragma once

// Runs the console program as a user does, in a process of its own, with
// the environment given (and nothing of the tests' own locale), standard
// input from a text or from a generator, and its output, status and peak
// resident memory gathered.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace console_test {

struct Run {
  int status = -1;  // the exit status, or -1 when it did not exit
  std::string out;  // standard output, unless a sink took it
  std::string err;
  long peak_rss_kib = 0;
};

struct Input {
  std::string text;
  // Instead of text: called for the next bytes of standard input until it
  // gives none.
  std::function<std::string_view()> generate;
  // Where standard output goes instead of Run::out.
  std::function<void(std::string_view)> sink;
};

// The program's path, as the build made it.
const std::string& ProgramPath();

Run RunProgram(const std::vector<std::string>& arguments, const Input& input = {},
               const std::vector<std::string>& environment = {"LC_ALL=C"});

}  // namespace console_test
