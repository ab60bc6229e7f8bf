#include "runtime/form.h"

#include <exception>

namespace runtime {
namespace {

std::string_view MessageFor(ErrorCode code, const ErrorMessages& messages) {
  switch (code) {
    case ErrorCode::InvalidArgument:
      return messages.invalid_argument;
    case ErrorCode::Overflow:
      return messages.overflow;
    case ErrorCode::DivisionByZero:
      return messages.division_by_zero;
  }
  return messages.unexpected;
}

}  // namespace

void RaiseEvent(const EventHandler& handler, Form& form, const ErrorMessages& messages,
                const ErrorReporter& report) {
  if (!handler) return;
  try {
    handler(form);
  } catch (const RuntimeError& error) {
    report({error.code(), std::string(MessageFor(error.code(), messages))});
  } catch (const std::exception&) {
    report({std::nullopt, std::string(messages.unexpected)});
  }
}

}  // namespace runtime
