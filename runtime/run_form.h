#pragma once

// Starts the program's window: builds it from its definition, raises Load,
// shows it with the focus on the first control in tab order, and delivers
// its events until it is closed. Each platform's backend defines this.

#include "runtime/form.h"
#include "runtime/form_definition.h"

namespace runtime {

int RunForm(int argc, char** argv, const FormDefinition& definition, const FormEvents& events);

}  // namespace runtime
