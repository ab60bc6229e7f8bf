#include "runtime/form_rules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace runtime {
namespace {

std::vector<ControlId> AllControls(const FormDefinition& definition) {
  std::vector<ControlId> ids(definition.controls.size());
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = ControlId{i};
  return ids;
}

const ControlDefinition& At(const FormDefinition& definition, ControlId control) {
  return definition.controls.at(control.index);
}

[[noreturn]] void Refuse(const ControlDefinition& control, const std::string& fault) {
  throw std::logic_error("form definition: " + std::string(control.name) + " " + fault);
}

}  // namespace

bool TakesFocus(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::CommandButton:
      return true;
    case ControlKind::Label:
    case ControlKind::Frame:
      break;
  }
  return false;
}

bool IsBoxLabel(const ControlDefinition& control) {
  return control.kind == ControlKind::Label &&
         (control.border == Border::FixedSingle || control.back_color.has_value());
}

bool IsContainer(ControlKind kind) { return kind == ControlKind::Frame; }

std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
      return "text box";
    case ControlKind::ComboBox:
      return "combo box";
    case ControlKind::Label:
      return "label";
    case ControlKind::Frame:
      return "frame";
    case ControlKind::CommandButton:
      return "command button";
  }
  return "control";
}

std::vector<ControlId> FocusOrder(const FormDefinition& definition) {
  std::vector<ControlId> order;
  for (ControlId id : AllControls(definition)) {
    if (TakesFocus(At(definition, id).kind)) order.push_back(id);
  }
  std::stable_sort(order.begin(), order.end(), [&definition](ControlId a, ControlId b) {
    return At(definition, a).tab_index < At(definition, b).tab_index;
  });
  return order;
}

std::optional<ControlId> FirstFocus(const FormDefinition& definition) {
  // The head of FocusOrder, found without sorting: the page needs no sort
  // of its own for it.
  std::optional<ControlId> first;
  for (ControlId id : AllControls(definition)) {
    if (!TakesFocus(At(definition, id).kind)) continue;
    if (!first || At(definition, id).tab_index < At(definition, *first).tab_index) first = id;
  }
  return first;
}

int NestingDepth(const FormDefinition& definition, ControlId control) {
  int depth = 0;
  // A checked definition nests no deeper than it has controls; the bound
  // keeps a container loop from hanging.
  for (std::optional<ControlId> container = At(definition, control).container;
       container && depth <= static_cast<int>(definition.controls.size());
       container = At(definition, *container).container) {
    ++depth;
  }
  return depth;
}

std::vector<ControlId> CreationOrder(const FormDefinition& definition) {
  std::vector<ControlId> order = AllControls(definition);
  std::vector<int> depth(order.size());
  for (ControlId id : order) depth[id.index] = NestingDepth(definition, id);
  std::stable_sort(order.begin(), order.end(), [&](ControlId a, ControlId b) {
    if (depth[a.index] != depth[b.index]) return depth[a.index] < depth[b.index];
    return At(definition, a).tab_index < At(definition, b).tab_index;
  });
  return order;
}

TwipsRect RectOnForm(const FormDefinition& definition, ControlId control) {
  TwipsRect rect = At(definition, control).rect;
  int depth = 0;
  for (std::optional<ControlId> container = At(definition, control).container;
       container && depth <= static_cast<int>(definition.controls.size());
       container = At(definition, *container).container, ++depth) {
    rect.left += At(definition, *container).rect.left;
    rect.top += At(definition, *container).rect.top;
  }
  return rect;
}

void CheckDefinition(const FormDefinition& definition, const FormEvents& events) {
  const std::size_t count = definition.controls.size();
  for (std::size_t i = 0; i < count; ++i) {
    const ControlDefinition& control = definition.controls[i];
    if (control.container) {
      if (control.container->index >= i) {
        Refuse(control, "stands in a container that does not come before it");
      }
      if (!IsContainer(definition.controls[control.container->index].kind)) {
        Refuse(control, "stands in a control that is no frame");
      }
    }
    if (control.names_entry) {
      if (control.kind != ControlKind::Label) Refuse(control, "names an entry but is no label");
      if (control.names_entry->index >= count) Refuse(control, "names an entry that does not exist");
      const ControlKind named = definition.controls[control.names_entry->index].kind;
      if (named != ControlKind::TextBox && named != ControlKind::ComboBox) {
        Refuse(control, "names a " + std::string(KindName(named)) + ", not an entry");
      }
    }
  }
  for (const LineDefinition& line : definition.lines) {
    if (line.container.index >= count) {
      throw std::logic_error("form definition: line " + std::string(line.name) +
                             " stands on a control that does not exist");
    }
  }
  for (const ClickHandler& click : events.clicks) {
    if (click.control.index >= count) {
      throw std::logic_error("form events: a click handler for a control that does not exist");
    }
    if (definition.controls[click.control.index].kind != ControlKind::CommandButton) {
      throw std::logic_error("form events: a click handler for " +
                             std::string(definition.controls[click.control.index].name) +
                             ", which is no command button");
    }
  }
}

void RequireKind(const FormDefinition& definition, ControlId control, ControlKind kind,
                 std::string_view operation) {
  if (control.index >= definition.controls.size()) {
    throw std::logic_error(std::string(operation) + " on a control that does not exist");
  }
  if (At(definition, control).kind != kind) {
    throw std::logic_error(std::string(operation) + " on " + std::string(At(definition, control).name) +
                           ", which is no " + std::string(KindName(kind)));
  }
}

}  // namespace runtime
