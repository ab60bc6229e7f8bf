// A definition the Win32 runtime refuses makes no window.

#include <stdexcept>
#include <string>

#include "win32_window_test.h"
#include "window/form1.h"

namespace conformance {
namespace {

using window::Id;

BOOL CALLBACK CountFormWindow(HWND hwnd, LPARAM found) {
  wchar_t name[32] = {};
  GetClassNameW(hwnd, name, 32);
  if (std::wstring(name) == L"DremolanForm") ++*reinterpret_cast<int*>(found);
  return TRUE;
}

// The windows of the form's class this thread has open.
int FormWindows() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountFormWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

// A definition the runtime refuses makes no window: the constructor throws,
// naming the fault, before anything is shown.
TEST(Win32DefinitionCheck, ABadDefinitionIsRefusedBeforeAnyWindow) {
  struct Row {
    const char* fault;
    void (*spoil)(runtime::FormDefinition&, runtime::FormEvents&);
  };
  const Row rows[] = {
      {"no command button",
       [](runtime::FormDefinition&, runtime::FormEvents& events) {
         events.clicks.push_back({Id(Control::Label10), [](runtime::Form&) {}});
       }},
      {"not an entry",
       [](runtime::FormDefinition& form, runtime::FormEvents&) {
         form.controls[Id(Control::Label1).index].names_entry = Id(Control::Command1);
       }},
      {"no frame",
       [](runtime::FormDefinition& form, runtime::FormEvents&) {
         form.controls[Id(Control::Label11).index].container = Id(Control::Label1);
       }},
      {"does not come before it",
       [](runtime::FormDefinition& form, runtime::FormEvents&) {
         form.controls[Id(Control::Text1).index].container = Id(Control::Frame1);
       }},
  };
  calc::CalculationState state;
  const int windows = FormWindows();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fault);
    runtime::FormDefinition definition = window::Form1Definition();
    runtime::FormEvents events = window::Form1Events(state);
    row.spoil(definition, events);
    try {
      runtime::win32::Win32Form form(definition, events, [](const runtime::UncaughtError&) {});
      ADD_FAILURE() << "the definition was taken";
    } catch (const std::logic_error& error) {
      EXPECT_NE(std::string(error.what()).find(row.fault), std::string::npos) << error.what();
    }
    EXPECT_EQ(FormWindows(), windows);
  }
}

}  // namespace
}  // namespace conformance
