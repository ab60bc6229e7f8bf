#pragma once

// Forms whose creation order and focus order differ, for the tests that
// every backend follows the one focus order (by tab index), wherever a
// control stands. Containers are made first, so a control in a frame is
// made after those on the form; a page's elements stand in the order they
// are made, a frame's inside it.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/form_definition.h"
#include "tests/runtime/make_control.h"

namespace window_test {

struct FocusOrderCase {
  const char* name;
  runtime::FormDefinition definition;
  // The controls the focus is on from the start, Tab by Tab, once around.
  std::vector<std::string> visited;
};

inline void PrintTo(const FocusOrderCase& c, std::ostream* os) { *os << c.name; }

inline runtime::FormDefinition FocusForm(std::vector<runtime::ControlDefinition> controls) {
  runtime::FormDefinition form;
  form.name = "FocusOrder";
  form.caption = "FocusOrder";
  form.client_width = 6000;
  form.client_height = 2000;
  form.font = {"MS Sans Serif", 8.25, false, 162};
  form.controls = std::move(controls);
  return form;
}

// TextA at tab 0 and TextB on the form, and a frame between them holding a
// button, at the tab indexes given.
inline runtime::FormDefinition ButtonBetweenTexts(int frame_tab, int button_tab, int text_b_tab) {
  using runtime::ControlKind;
  using runtime_test::MakeControl;
  return FocusForm(
      {MakeControl("TextA", ControlKind::TextBox, 0, {}, {120, 120, 1200, 375}),
       MakeControl("Frame", ControlKind::Frame, frame_tab, {}, {1500, 120, 2000, 1000}),
       MakeControl("ButtonInFrame", ControlKind::CommandButton, button_tab, runtime::ControlId{1},
                   {240, 360, 1200, 375}),
       MakeControl("TextB", ControlKind::TextBox, text_b_tab, {}, {3700, 120, 1200, 375})});
}

inline const std::vector<FocusOrderCase>& FocusOrderCases() {
  using runtime::ControlId;
  using runtime::ControlKind;
  using runtime_test::MakeControl;
  static const std::vector<FocusOrderCase> cases = {
      // A frame at tab 0 holding a button at tab 1, and a text box at tab 2
      // on the form: made Frame, TopText, ButtonInFrame.
      {"ButtonInAFrameFirst",
       FocusForm({MakeControl("Frame", ControlKind::Frame, 0, {}, {120, 120, 2000, 1000}),
                  MakeControl("ButtonInFrame", ControlKind::CommandButton, 1, ControlId{0},
                              {240, 360, 1200, 375}),
                  MakeControl("TopText", ControlKind::TextBox, 2, {}, {2400, 480, 1200, 375})}),
       {"ButtonInFrame", "TopText", "ButtonInFrame"}},
      // The frame's button between two text boxes: made TextA, Frame, TextB,
      // ButtonInFrame, so that Tab by the order of creation would go round
      // the other way.
      {"ButtonInAFrameBetween",
       ButtonBetweenTexts(1, 2, 3),
       {"TextA", "ButtonInFrame", "TextB", "TextA"}},
      // The same with the frame after both text boxes: made TextA, TextB,
      // Frame, ButtonInFrame, and a page's elements in that order too.
      {"ButtonInALaterFrame",
       ButtonBetweenTexts(3, 1, 2),
       {"TextA", "ButtonInFrame", "TextB", "TextA"}},
  };
  return cases;
}

}  // namespace window_test
