// A definition the Win32 runtime refuses makes no window.

#include <stdexcept>
#include <string>

#include "tests/window/focus_order_definition.h"
#include "win32_window_test.h"
#include "window/form1.h"

namespace conformance {
namespace {

using window::Id;

BOOL CALLBACK CountFormWindow(HWND hwnd, LPARAM found) {
  wchar_t name[32] = {};
  GetClassNameW(hwnd, name, 32);
  if (std::wstring(name) == L"FormRuntimeWindow") ++*reinterpret_cast<int*>(found);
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

// Tab follows the one focus order, not the order the controls are made in.
class Win32FocusOrderTest : public testing::TestWithParam<window_test::FocusOrderCase> {};

TEST_P(Win32FocusOrderTest, TabGoesThroughTheControlsByTabIndexWhereverTheyStand) {
  const runtime::FormDefinition& definition = GetParam().definition;
  runtime::win32::Win32Form form(definition, {}, [](const runtime::UncaughtError&) {});
  form.Start();
  const auto pump = [&form] {
    for (int i = 0; i < 3; ++i) {
      form.PumpMessages();
      Sleep(1);
    }
  };
  pump();
  std::vector<std::string> visited;
  for (std::size_t step = 0; step < GetParam().visited.size(); ++step) {
    std::string focused = "nothing";
    for (std::size_t i = 0; i < definition.controls.size(); ++i) {
      if (GetFocus() == form.control({i})) focused = std::string(definition.controls[i].name);
    }
    visited.push_back(focused);
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
    PostMessageW(GetFocus(), WM_KEYUP, VK_TAB, 0xC0000001);
    pump();
  }
  EXPECT_EQ(visited, GetParam().visited);
}

INSTANTIATE_TEST_SUITE_P(Forms, Win32FocusOrderTest,
                         testing::ValuesIn(window_test::FocusOrderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace conformance
