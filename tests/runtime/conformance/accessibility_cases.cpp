// What assistive technology is told, on every backend: one announcement
// for every successful press, the same press again too, none before the
// first and none for a failure, whose message box speaks instead; the
// focus stays on the button.

#include "window_driver.h"

namespace conformance {
namespace {

class Accessibility : public WindowCase {
 protected:
  Accessibility() : WindowCase(DriverOptions{false, true}) {}
};

TEST_F(Accessibility, EverySuccessfulPressIsAnnouncedOnce) {
  EXPECT_EQ(w().Announcements(), 0);
  int presses = 0;
  for (const auto& c : {kRequestCases[0], kRequestCases[1]}) {
    w().TypeRequest(c);
    w().SetFocus(Control::Command1);
    for (int press = 0; press < 2; ++press) {
      w().Press(Key::Space);
      ++presses;
      EXPECT_EQ(w().Announcements(), presses);
      EXPECT_EQ(w().Focus(), Control::Command1);
    }
  }
  // Negative, then too large for the display.
  w().TypeInto(Control::Text1, "-5");
  w().PressCalculate();
  w().TypeInto(Control::Text1, "10");
  w().TypeInto(Control::Combo1, "1e-30");
  w().PressCalculate();
  EXPECT_EQ(w().Errors().size(), 2u);
  EXPECT_EQ(w().Announcements(), 4);
}

}  // namespace
}  // namespace conformance
