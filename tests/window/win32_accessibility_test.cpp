// What assistive technology is told of the Win32 window: each entry named
// by the caption of the label that names it. Windows' oleacc takes an
// entry's name from the static control just before it in z-order; Wine's
// reads only the entry's own text and implements no annotation, so the
// order itself is what is checked here.

#include "win32_window_fixture.h"

namespace window_test {
namespace {

// The labels that name entries, with their entries.
std::vector<std::pair<runtime::ControlId, runtime::ControlId>> NamingLabels() {
  const auto& controls = window::Form1Definition().controls;
  std::vector<std::pair<runtime::ControlId, runtime::ControlId>> pairs;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].names_entry) pairs.emplace_back(runtime::ControlId{i}, *controls[i].names_entry);
  }
  return pairs;
}

TEST_F(Win32WindowTest, EachEntryComesJustAfterTheLabelThatNamesIt) {
  ASSERT_EQ(NamingLabels().size(), 4u);
  for (const auto& [label, entry] : NamingLabels()) {
    SCOPED_TRACE(std::string(window::Form1Definition().controls[label.index].name));
    EXPECT_EQ(GetWindow(form_->control(entry), GW_HWNDPREV), form_->control(label));
  }
}

}  // namespace
}  // namespace window_test
