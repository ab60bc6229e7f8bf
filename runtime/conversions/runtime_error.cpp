#include "runtime/conversions/runtime_error.h"

namespace runtime {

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

RuntimeError::RuntimeError(ErrorCode code) : std::runtime_error(ErrorName(code)), code_(code) {}

}  // namespace runtime
