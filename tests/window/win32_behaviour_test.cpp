// The Win32 window used as a user does: requests typed and picked by the
// keyboard, Enter in the entries, a failed calculation.

#include <cstring>
#include <stdexcept>
#include <string>

#include "focus_order_definition.h"
#include "win32_window_fixture.h"

namespace window_test {
namespace {

// Win32WindowTest is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class Win32RequestTest : public Win32WindowTest, public testing::WithParamInterface<RequestCase> {};

TEST_P(Win32RequestTest, ShowsTheGradedLoss) {
  TypeRequest(GetParam());
  ClickCalculate();
  EXPECT_EQ(Result(), Shown(GetParam().shown));
  EXPECT_EQ(ResultColor(), ToColorRef(GetParam().color));
  EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(Requests, Win32RequestTest, testing::ValuesIn(kRequestCases));

// Only the first TypeInto chooses where the keyboard starts. From there Tab moves the focus, and
// Key posts to whatever window has it, so the focus is asserted before keys meant for a particular
// control.
TEST_F(Win32WindowTest, TypicalRequestByKeyboard) {
  TypeInto(Control::Text1, "10");
  Key(VK_TAB);
  TypeInto(Control::Text2, "100");
  Key(VK_TAB);
  ASSERT_TRUE(HasFocus(Control::Combo1));
  // Form1Load selects nothing, so the first Down picks item 0 and the ninth item 8.
  for (int i = 0; i < 9; ++i) Key(VK_DOWN);
  EXPECT_EQ(TextOf(Control::Combo1), "53.0  (2\", DN 50)");
  Key(VK_TAB);
  ASSERT_TRUE(HasFocus(Control::Combo2));
  // Again item 8: 3 bar plus eight half steps is 7 bar.
  for (int i = 0; i < 9; ++i) Key(VK_DOWN);
  EXPECT_EQ(TextOf(Control::Combo2), " 7");
  Key(VK_TAB);
  ASSERT_TRUE(HasFocus(Control::Command1));
  Key(VK_SPACE);
  EXPECT_EQ(Result(), Shown("0.199"));
  EXPECT_EQ(ResultColor(), RGB(128, 0, 0));
}

// The diameter list holds an item that begins with 5, "53.0  (2\", DN 50)"; a combo that completed
// typed text from its list would fail here.
TEST_F(Win32WindowTest, TypedComboTextIsReadAsTyped) {
  TypeInto(Control::Combo1, "5");
  TypeInto(Control::Combo2, "1");
  EXPECT_EQ(TextOf(Control::Combo1), "5");
  EXPECT_EQ(TextOf(Control::Combo2), "1");
}

// A pasted text longer than an edit field's own limit (32,767 characters,
// under Wine 30,000) is kept whole and read whole: its number is at the very
// end, after zeros, so a cut text would read as 0 and show 0.0.
TEST_F(Win32WindowTest, APastedTextOfFortyThousandCharactersIsReadWhole) {
  struct LongPaste {
    Control entry;
    const char* number;
    const char* shown;
    conversions::Rgb color;
  };
  // Each row changes one value of the 0.199 request, so the expected loss follows from it: twice
  // the length gives 0.397, and 5 bar instead of 7 gives 0.199 · 7 / 5, about 0.278.
  const LongPaste pastes[] = {
      {Control::Text1, "05", "0.055", kDarkCyanRgb},
      {Control::Text2, "0200", "0.397", kDarkRedRgb},
      {Control::Combo1, "068.8", "0.054", kDarkCyanRgb},
      {Control::Combo2, "05", "0.278", kDarkRedRgb},
  };
  for (const LongPaste& paste : pastes) {
    SCOPED_TRACE(window::Form1Definition().controls[Id(paste.entry).index].name);
    // Refills all four entries, so the previous row's paste does not carry over into this one.
    TypeRequest(kRequestCases[0]);  // 10, 100, 53, 7: 0.199
    const std::string pasted = std::string(40000 - std::strlen(paste.number), '0') + paste.number;
    PasteInto(paste.entry, pasted);
    EXPECT_EQ(GetWindowTextLengthW(EditOf(paste.entry)), 40000);
    EXPECT_EQ(TextOf(paste.entry), pasted);
    ClickCalculate();
    EXPECT_EQ(Result(), Shown(paste.shown));
    EXPECT_EQ(ResultColor(), ToColorRef(paste.color));
  }
  EXPECT_TRUE(errors_.empty());
}

TEST_F(Win32WindowTest, EnterInAnEntryPressesNothingAndAddsNoItem) {
  for (Control entry : {Control::Text1, Control::Text2, Control::Combo1, Control::Combo2}) {
    TypeInto(entry, "7");
    Key(VK_RETURN);
    // The carriage return is also posted by itself, so the entry is tried with the character
    // however the loop handled the key press.
    PostMessageW(GetFocus(), WM_CHAR, L'\r', 1);
    Pump();
  }
  // By the last round all four entries hold 7, so a press there would leave a number or an error.
  EXPECT_EQ(Result(), "");
  EXPECT_EQ(SendMessageW(Handle(Control::Combo1), CB_GETCOUNT, 0, 0), 14);
  // 3 to 16 bar in half steps: 13 / 0.5 + 1 = 27 items. Enter must not have added the typed 7.
  EXPECT_EQ(SendMessageW(Handle(Control::Combo2), CB_GETCOUNT, 0, 0), 27);
  EXPECT_EQ(TextOf(Control::Combo1), "7");
  EXPECT_TRUE(IsWindow(form_->window()));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(Win32WindowTest, FailureLeavesTheResultAndReportsOnce) {
  TypeRequest(kRequestCases[0]);
  ClickCalculate();
  ASSERT_EQ(Result(), Shown("0.199"));
  // A negative flow raised to the fractional power 1.85 has no real value, so the calculation
  // fails.
  TypeInto(Control::Text1, "-5");
  ClickCalculate();
  EXPECT_EQ(Result(), Shown("0.199"));
  EXPECT_EQ(ResultColor(), RGB(128, 0, 0));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].code, conversions::ErrorCode::InvalidArgument);
  // The length and the pressure still hold 100 and 7, so a good flow and a new diameter are enough
  // to show that the window recovers after a failure.
  TypeInto(Control::Text1, "10");
  TypeInto(Control::Combo1, "68.8");
  ClickCalculate();
  EXPECT_EQ(Result(), Shown("0.054"));
  EXPECT_EQ(errors_.size(), 1u);
}

// The LPARAM carries the address of the caller's int. Returning TRUE keeps the enumeration going,
// so it counts past the first match.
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
  // The fault is a piece of text looked for in the exception's message. The lambdas capture
  // nothing, which lets them convert to plain function pointers.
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
         // Text1 is the first control in the list and Frame1 comes later, so this container is a
         // real frame but stands after its content.
         form.controls[Id(Control::Text1).index].container = Id(Control::Frame1);
       }},
  };
  // The click handler from Form1Events keeps a reference to this state, so it is declared outside
  // the loop and outlives each form.
  calc::CalculationState state;
  const int windows = FormWindows();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fault);
    // A fresh copy for each row: Form1Definition returns one shared constant, and faults must not
    // pile up from row to row.
    runtime::FormDefinition definition = window::Form1Definition();
    runtime::FormEvents events = window::Form1Events(state);
    row.spoil(definition, events);
    try {
      runtime::win32::Win32Form form(definition, events, [](const runtime::UncaughtError&) {});
      ADD_FAILURE() << "the definition was taken";
    } catch (const std::logic_error& error) {
      EXPECT_NE(std::string(error.what()).find(row.fault), std::string::npos) << error.what();
    }
    // Compared with the count taken before the loop, so a window left behind by a constructor that
    // threw is noticed.
    EXPECT_EQ(FormWindows(), windows);
  }
}

// Tab follows the one focus order, not the order the controls are made in.
class Win32FocusOrderTest : public testing::TestWithParam<FocusOrderCase> {};

TEST_P(Win32FocusOrderTest, TabGoesThroughTheControlsByTabIndexWhereverTheyStand) {
  const runtime::FormDefinition& definition = GetParam().definition;
  runtime::win32::Win32Form form(definition, {}, [](const runtime::UncaughtError&) {});
  form.Start();
  // This test builds its form from the case's definition, without Win32WindowTest, and so needs
  // its own pump.
  const auto pump = [&form] {
    for (int i = 0; i < 3; ++i) {
      form.PumpMessages();
      Sleep(1);
    }
  };
  pump();
  std::vector<std::string> visited;
  // The focus is noted before each Tab, so the first name is where the focus stands after Start,
  // and the expected list's length sets the number of steps.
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

// The case's name becomes part of the test's name, so it must be unique and made only of
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Forms, Win32FocusOrderTest, testing::ValuesIn(FocusOrderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace window_test
