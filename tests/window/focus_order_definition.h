#pragma once

// Forms whose creation order and focus order differ, for the tests that
// every backend follows the one focus order (by tab index), wherever a
// control stands. Containers are made first, so a control in a frame is
// made after those on the form.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/form_definition.h"

namespace window_test {

struct FocusOrderCase {
  const char* name;
  runtime::FormDefinition definition;
  // The controls the focus is on from the start, Tab by Tab, once around.
  std::vector<std::string> visited;
};

inline void PrintTo(const FocusOrderCase& c, std::ostream* os) { *os << c.name; }

inline runtime::ControlDefinition FocusControl(std::string_view name, runtime::ControlKind kind,
                                               runtime::TwipsRect rect, int tab_index,
                                               std::optional<runtime::ControlId> container = {}) {
  runtime::ControlDefinition c;
  c.name = name;
  c.kind = kind;
  c.caption = name;
  c.rect = rect;
  c.tab_index = tab_index;
  c.container = container;
  return c;
}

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

inline const std::vector<FocusOrderCase>& FocusOrderCases() {
  using runtime::ControlId;
  using runtime::ControlKind;
  static const std::vector<FocusOrderCase> cases = {
      // A frame at tab 0 holding a button at tab 1, and a text box at tab 2
      // on the form: made Frame, TopText, ButtonInFrame.
      {"ButtonInAFrameFirst",
       FocusForm({FocusControl("Frame", ControlKind::Frame, {120, 120, 2000, 1000}, 0),
                  FocusControl("ButtonInFrame", ControlKind::CommandButton, {240, 360, 1200, 375},
                               1, ControlId{0}),
                  FocusControl("TopText", ControlKind::TextBox, {2400, 480, 1200, 375}, 2)}),
       {"ButtonInFrame", "TopText", "ButtonInFrame"}},
      // The frame's button between two text boxes: made TextA, Frame, TextB,
      // ButtonInFrame, so that Tab by the order of creation would go round
      // the other way.
      {"ButtonInAFrameBetween",
       FocusForm({FocusControl("TextA", ControlKind::TextBox, {120, 120, 1200, 375}, 0),
                  FocusControl("Frame", ControlKind::Frame, {1500, 120, 2000, 1000}, 1),
                  FocusControl("ButtonInFrame", ControlKind::CommandButton, {240, 360, 1200, 375},
                               2, ControlId{1}),
                  FocusControl("TextB", ControlKind::TextBox, {3700, 120, 1200, 375}, 3)}),
       {"TextA", "ButtonInFrame", "TextB", "TextA"}},
  };
  return cases;
}

}  // namespace window_test
