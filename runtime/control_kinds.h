#pragma once

// Every kind of control the runtime knows, and what the rules, the
// programmers' messages and the page need to know of each: the one table of
// kinds. A new kind is added to ControlKind, here (the build stops until it
// is) and to each backend's creation of a control; nothing else switches on
// a kind.

#include <string_view>

#include "runtime/form_definition.h"

namespace runtime {

struct ControlKindTraits {
  // The kind's name as the page reads it ("TextBox").
  std::string_view name;
  // The kind in programmers' messages ("text box").
  std::string_view words;
  // Whether it takes the keyboard focus.
  bool takes_focus = false;
  // Whether other controls may stand in it.
  bool holds_others = false;
};

constexpr ControlKindTraits KindTraits(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
      return {"TextBox", "text box", true, false};
    case ControlKind::ComboBox:
      return {"ComboBox", "combo box", true, false};
    case ControlKind::Label:
      return {"Label", "label", false, false};
    case ControlKind::Frame:
      return {"Frame", "frame", false, true};
    case ControlKind::CommandButton:
      return {"CommandButton", "command button", true, false};
  }
  return {"", "control", false, false};
}

}  // namespace runtime
