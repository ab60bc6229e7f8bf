#pragma once

// The errors that the form runtime's arithmetic and conversions raise. A
// handler that does not catch one leaves with it, and the runtime reports it
// to the user in the words the window's definition gives for its code
// (ErrorMessages in runtime/form_definition.h, chosen in runtime/form.cpp).

#include <stdexcept>
#include <string>

namespace runtime {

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

}  // namespace runtime
