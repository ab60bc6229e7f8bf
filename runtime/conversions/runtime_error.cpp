#include "runtime/conversions/runtime_error.h"

namespace conversions {

const char* ErrorName(ErrorCode code) noexcept {
  switch (code) {
    case ErrorCode::InvalidArgument:
      return "invalid argument";
    case ErrorCode::Overflow:
      return "overflow";
    case ErrorCode::DivisionByZero:
      return "division by zero";
  }
  return "unknown error";
}

std::string_view WordsFor(ErrorCode code, const ErrorWords& words) noexcept {
  switch (code) {
    case ErrorCode::InvalidArgument:
      return words.invalid_argument;
    case ErrorCode::Overflow:
      return words.overflow;
    case ErrorCode::DivisionByZero:
      return words.division_by_zero;
  }
  return words.unexpected;
}

RuntimeError::RuntimeError(ErrorCode code) : std::runtime_error(ErrorName(code)), code_(code) {}

}  // namespace conversions
