// What assistive technology is told of the Win32 window: each entry named
// by the caption of the label that names it, its unit just after it, and the
// live-region event after every successful press. Windows' oleacc takes an
// entry's name from the static control just before it in z-order; Wine's
// reads only the entry's own text and implements no annotation, so the
// order itself is what is checked here, and the event, which Wine delivers
// to a hook in this process as Windows does to a screen reader's.

#include "win32_window_test.h"

namespace conformance {
namespace {

// The labels that name entries, with their entries.
std::vector<std::pair<runtime::ControlId, runtime::ControlId>> NamingLabels() {
  const auto& controls = window::Form1Definition().controls;
  std::vector<std::pair<runtime::ControlId, runtime::ControlId>> pairs;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].names_entry)
      pairs.emplace_back(runtime::ControlId{i}, *controls[i].names_entry);
  }
  return pairs;
}

TEST_F(Win32Test, EachEntryComesJustAfterTheLabelThatNamesIt) {
  ASSERT_EQ(NamingLabels().size(), 4u);
  for (const auto& [label, entry] : NamingLabels()) {
    SCOPED_TRACE(std::string(window::Form1Definition().controls[label.index].name));
    EXPECT_EQ(GetWindow(driver.form().control(entry), GW_HWNDPREV), driver.form().control(label));
  }
}

TEST_F(Win32Test, EachUnitComesJustAfterItsEntry) {
  const auto& controls = window::Form1Definition().controls;
  int units = 0;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!controls[i].unit_of) continue;
    ++units;
    SCOPED_TRACE(std::string(controls[i].name));
    EXPECT_EQ(GetWindow(driver.form().control(*controls[i].unit_of), GW_HWNDNEXT),
              driver.form().control({i}));
  }
  EXPECT_EQ(units, 4);
}

class Win32AccessibilityTest : public Win32Test {
 protected:
  Win32AccessibilityTest() : Win32Test(DriverOptions{false, true}) {}
};

// A screen reader is told that the result, which holds the words, changed.
TEST_F(Win32AccessibilityTest, ThePressRaisesTheLiveRegionEventOnTheResult) {
  driver.TypeRequest(kRequestCases[0]);
  driver.PressCalculate();
  driver.PressCalculate();
  EXPECT_EQ(driver.LiveRegionEvents(), std::vector<HWND>(2, driver.Handle(Control::Label10)));
}

}  // namespace
}  // namespace conformance
