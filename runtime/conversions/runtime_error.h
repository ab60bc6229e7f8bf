#pragma once

// The errors that the arithmetic and the conversions raise, and the words a
// program gives for each: a handler that does not catch one leaves with it,
// and the form reports it in the words of its definition; the console says
// the same words.

#include <stdexcept>
#include <string>
#include <string_view>

namespace conversions {

enum class ErrorCode {
  InvalidArgument,  // a function called with a value outside its domain
  Overflow,         // a result or a number too large for its type
  DivisionByZero,
};

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(ErrorCode code);
  ErrorCode code() const noexcept { return code_; }

 private:
  ErrorCode code_;
};

// The English name of an error, for logs and test output.
const char* ErrorName(ErrorCode code) noexcept;

// What a program says of each error, in its own language.
struct ErrorWords {
  std::string_view invalid_argument;
  std::string_view overflow;
  std::string_view division_by_zero;
  std::string_view unexpected;  // of any other failure
};

// The words for code.
std::string_view WordsFor(ErrorCode code, const ErrorWords& words) noexcept;

}  // namespace conversions
