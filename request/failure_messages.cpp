#include "request/failure_messages.h"

namespace request {

std::string_view FailureMessage(runtime::ErrorCode code) {
  switch (code) {
    case runtime::ErrorCode::InvalidArgument:
      return kInvalidArgumentMessage;
    case runtime::ErrorCode::Overflow:
      return kOverflowMessage;
    case runtime::ErrorCode::DivisionByZero:
      return kDivisionByZeroMessage;
  }
  return kUnexpectedFailureMessage;
}

}  // namespace request
