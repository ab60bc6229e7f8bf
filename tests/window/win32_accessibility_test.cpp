// What assistive technology is told of the Win32 window: each entry named
// by the caption of the label that names it, its unit just after it, and the
// live-region event after every successful press. Windows' oleacc takes an
// entry's name from the static control just before it in z-order; Wine's
// reads only the entry's own text and implements no annotation, so the
// order itself is what is checked here, and the event, which Wine delivers
// to a hook in this process as Windows does to a screen reader's.

#include "win32_window_fixture.h"

namespace window_test {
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

TEST_F(Win32WindowTest, EachEntryComesJustAfterTheLabelThatNamesIt) {
  ASSERT_EQ(NamingLabels().size(), 4u);
  for (const auto& [label, entry] : NamingLabels()) {
    SCOPED_TRACE(std::string(window::Form1Definition().controls[label.index].name));
    EXPECT_EQ(GetWindow(form_->control(entry), GW_HWNDPREV), form_->control(label));
  }
}

TEST_F(Win32WindowTest, EachUnitComesJustAfterItsEntry) {
  const auto& controls = window::Form1Definition().controls;
  int units = 0;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!controls[i].unit_of) continue;
    ++units;
    SCOPED_TRACE(std::string(controls[i].name));
    EXPECT_EQ(GetWindow(form_->control(*controls[i].unit_of), GW_HWNDNEXT), form_->control({i}));
  }
  EXPECT_EQ(units, 4);
}

// The live-region events of this process: the window each came from.
constexpr DWORD kLiveRegionChanged = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED
std::vector<HWND> g_live_regions;

void CALLBACK OnLiveRegion(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD,
                           DWORD) {
  if (event == kLiveRegionChanged && object == OBJID_CLIENT && child == CHILDID_SELF) {
    g_live_regions.push_back(hwnd);
  }
}

// Each successful press tells a screen reader that the result, which holds
// the words, changed: above and within the limit, and the same press again.
// A failed press tells nothing; its message box speaks.
TEST_F(Win32WindowTest, EveryPressRaisesTheLiveRegionEventOnTheResult) {
  g_live_regions.clear();
  HWINEVENTHOOK hook =
      SetWinEventHook(kLiveRegionChanged, kLiveRegionChanged, nullptr, OnLiveRegion,
                      GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  TypeRequest(kRequestCases[0]);
  ClickCalculate();
  ClickCalculate();
  TypeRequest(kRequestCases[1]);
  ClickCalculate();
  TypeInto(Control::Text1, "-5");
  ClickCalculate();
  Pump();
  UnhookWinEvent(hook);
  EXPECT_EQ(g_live_regions, std::vector<HWND>(3, Handle(Control::Label10)));
  EXPECT_EQ(errors_.size(), 1u);
}

}  // namespace
}  // namespace window_test
