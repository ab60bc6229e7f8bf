#include "runtime/form.h"

#include <exception>

namespace runtime {

void RaiseEvent(const EventHandler& handler, Form& form, const ErrorMessages& messages,
                const ErrorReporter& report) {
  if (!handler) return;
  try {
    handler(form);
  } catch (const conversions::RuntimeError& error) {
    report({error.code(), std::string(conversions::WordsFor(error.code(), messages))});
  } catch (const std::exception&) {
    report({std::nullopt, std::string(messages.unexpected)});
  }
}

}  // namespace runtime
