// RunForm on the raw Win32 API: the window and its message loop.

#include "runtime/run_form.h"
#include "runtime/win32/win32_form.h"
#include "runtime/win32/win32_start_trace.h"

namespace runtime {

int RunForm(int, char**, const FormDefinition& definition, const FormEvents& events) {
  win32::MarkStart("main");
  win32::Win32Form form(definition, events);
  form.Start();
  win32::WriteStartTrace();
  return form.Run();
}

}  // namespace runtime
