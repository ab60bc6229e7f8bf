#pragma once

// A control of a test's own definition in one line, its caption its name.

#include <optional>
#include <string_view>
#include <tuple>

#include "runtime/form_definition.h"

namespace runtime_test {

inline runtime::ControlDefinition MakeControl(std::string_view name, runtime::ControlKind kind,
                                              int tab_index,
                                              std::optional<runtime::ControlId> container = {},
                                              runtime::TwipsRect rect = {}) {
  runtime::ControlDefinition control;
  control.name = control.caption = name;
  control.kind = kind;
  std::tie(control.tab_index, control.container, control.rect) =
      std::tie(tab_index, container, rect);
  return control;
}

}  // namespace runtime_test
