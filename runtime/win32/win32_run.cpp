// RunForm on the raw Win32 API: the window and its message loop.

#include "runtime/run_form.h"
#include "runtime/start_trace.h"
#include "runtime/win32/win32_form.h"

namespace runtime {

int RunForm(int, char**, const FormDefinition& definition, const FormEvents& events) {
  MarkStart("main");
  win32::Win32Form form(definition, events);
  form.Start();
  WriteStartTrace();
  return form.Run();
}

}  // namespace runtime
