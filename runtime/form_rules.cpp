/*
 * Works out order, position and validity from a FormDefinition with functions that keep no state
 * and leave the definition unchanged. CheckDefinition belongs first, and FormBase calls it in its
 * constructor: its rule that a container has a smaller index than what it holds keeps the walks up
 * the containers free of loops. CreationOrder sorts by NestingDepth and tab index, then draws
 * labels to their entries, while FocusOrder and FirstFocus go by tab index alone. Broken rules end
 * in std::logic_error, as mistakes of the programmer.
 */
#include "runtime/form_rules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/control_kinds.h"

namespace runtime {
namespace {

std::vector<ControlId> AllControls(const FormDefinition& definition) {
  std::vector<ControlId> ids(definition.controls.size());
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = ControlId{i};
  return ids;
}

const ControlDefinition& At(const FormDefinition& definition, ControlId control) {
  // at() throws std::out_of_range for an index past the last control, where operator[] would be
  // undefined behaviour.
  return definition.controls.at(control.index);
}

// Never returns, so the checks that call it need no else: what follows a call may rely on the
// condition having held.
[[noreturn]] void Refuse(const ControlDefinition& control, const std::string& fault) {
  throw std::logic_error("form definition: " + std::string(control.name) + " " + fault);
}

// A label that names an entry or gives its unit: the label is one, and what
// it points at is a text box or a combo box.
void RequireEntryOfLabel(const FormDefinition& definition, const ControlDefinition& control,
                         ControlId entry, const std::string& relation) {
  if (control.kind != ControlKind::Label) Refuse(control, relation + " an entry but is no label");
  // Must come before At below, so that a bad index is reported with the label's name and relation
  // instead of as a bare out_of_range.
  if (entry.index >= definition.controls.size()) {
    Refuse(control, relation + " an entry that does not exist");
  }
  const ControlKind kind = At(definition, entry).kind;
  if (kind != ControlKind::TextBox && kind != ControlKind::ComboBox) {
    Refuse(control, relation + " a " + std::string(KindName(kind)) + ", not an entry");
  }
}

}  // namespace

bool TakesFocus(ControlKind kind) { return KindTraits(kind).takes_focus; }

bool IsBoxLabel(const ControlDefinition& control) {
  return control.kind == ControlKind::Label &&
         (control.border == Border::FixedSingle || control.back_color.has_value());
}

bool IsContainer(ControlKind kind) { return KindTraits(kind).holds_others; }

std::string_view KindName(ControlKind kind) { return KindTraits(kind).words; }

std::vector<ControlId> FocusOrder(const FormDefinition& definition) {
  std::vector<ControlId> order;
  for (ControlId id : AllControls(definition)) {
    if (TakesFocus(At(definition, id).kind)) order.push_back(id);
  }
  // Stability is what keeps equal tab indexes in definition order: controls 0, 1 and 2 with tab
  // indexes 2, 1 and 1 come out as 1, 2, 0.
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
    // The strict comparison keeps the earlier of two equal tab indexes, which matches the stable
    // sort in FocusOrder. With <= the window could start on a control that is not first in tab
    // order.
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
    // A control in a frame that itself stands in a frame on the form gets 2. If three controls
    // formed a container loop, counting would stop at 4.
    ++depth;
  }
  return depth;
}

namespace {

// Every control, containers before what they hold, otherwise by tab index.
std::vector<ControlId> ByDepthAndTabIndex(const FormDefinition& definition) {
  std::vector<ControlId> order = AllControls(definition);
  std::vector<int> depth(order.size());
  // Worked out once before the sort, since each depth is a walk up the containers. The vector is
  // indexed by control, not by position in order, so it stays right while the sort moves the ids.
  for (ControlId id : order) depth[id.index] = NestingDepth(definition, id);
  std::stable_sort(order.begin(), order.end(), [&](ControlId a, ControlId b) {
    // A container's depth is one less than that of what it holds, so comparing depth first puts it
    // earlier whatever the tab indexes: a frame on the form with tab index 9 still precedes its
    // text box with tab index 0.
    if (depth[a.index] != depth[b.index]) return depth[a.index] < depth[b.index];
    return At(definition, a).tab_index < At(definition, b).tab_index;
  });
  return order;
}

// A label that names an entry or gives its unit, in the entry's own
// container, is made with the entry: its caption just before it, its unit
// just after. Windows names an entry by the label made before it, and a
// page is read in the order it is built.
using Link = std::optional<ControlId> ControlDefinition::*;

// The entry a label is made with through link, if any.
std::optional<ControlId> MadeWith(const FormDefinition& definition, ControlId label, Link link) {
  const std::optional<ControlId>& entry = At(definition, label).*link;
  if (!entry || entry->index >= definition.controls.size()) return std::nullopt;
  // A label in another container keeps its own place by depth and tab index. Pulled to an entry
  // that stands directly on the form, a label inside a frame could come before the frame it needs.
  if (At(definition, *entry).container != At(definition, label).container) return std::nullopt;
  return entry;
}

bool MadeWithAnEntry(const FormDefinition& definition, ControlId label) {
  return MadeWith(definition, label, &ControlDefinition::names_entry) ||
         MadeWith(definition, label, &ControlDefinition::unit_of);
}

// Appends control to out, with the labels made with it around it.
void AddWithLabels(const FormDefinition& definition, const std::vector<ControlId>& order,
                   ControlId control, std::vector<ControlId>& out) {
  const auto add_labels = [&](Link link) {
    // Walks the sorted order and not the definition, so that several labels of one entry keep
    // their tab order among themselves. A label without a link yields nullopt, which equals no
    // control.
    for (ControlId label : order) {
      if (MadeWith(definition, label, link) == control) out.push_back(label);
    }
  };
  add_labels(&ControlDefinition::names_entry);
  out.push_back(control);
  add_labels(&ControlDefinition::unit_of);
}

}  // namespace

std::vector<ControlId> CreationOrder(const FormDefinition& definition) {
  const std::vector<ControlId> order = ByDepthAndTabIndex(definition);
  std::vector<ControlId> grouped;
  grouped.reserve(order.size());
  for (ControlId id : order) {
    // Labels skipped here are added when their entry's turn comes. With A naming C, D giving C's
    // unit, and a sorted order of A, B, C, D, the result is B, A, C, D.
    if (!MadeWithAnEntry(definition, id)) AddWithLabels(definition, order, id, grouped);
  }
  return grouped;
}

std::vector<ControlId> MadeTogether(const FormDefinition& definition, ControlId control) {
  std::vector<ControlId> together;
  // Uses the same sorted order as CreationOrder, so the labels around an entry come out in the
  // same sequence in both.
  AddWithLabels(definition, ByDepthAndTabIndex(definition), control, together);
  return together;
}

TwipsRect RectOnForm(const FormDefinition& definition, ControlId control) {
  TwipsRect rect = At(definition, control).rect;
  int depth = 0;
  for (std::optional<ControlId> container = At(definition, control).container;
       container && depth <= static_cast<int>(definition.controls.size());
       container = At(definition, *container).container, ++depth) {
    // Only the corner moves; width and height stay the control's own. A control at left 120, top
    // 240 in a frame at 1000, 500 ends at 1120, 740. The loop has the same bound as NestingDepth.
    rect.left += At(definition, *container).rect.left;
    rect.top += At(definition, *container).rect.top;
  }
  return rect;
}

std::vector<std::string_view> StandInsFor(const FormDefinition& definition, std::string_view face) {
  for (const FaceStandIns& faces : definition.font_stand_ins) {
    // The first entry for a face wins, and the list is returned as a copy.
    if (faces.face == face) return faces.stand_ins;
  }
  return {};
}

std::string_view EntryName(const FormDefinition& definition, ControlId entry) {
  for (const ControlDefinition& control : definition.controls) {
    if (control.names_entry != entry) continue;
    // A view into the caption: trimming shortens the view and leaves the caption as it is, and the
    // result is valid only as long as the caption's text. The first label in definition order that
    // names the entry decides.
    std::string_view name = control.caption;
    while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.remove_suffix(1);
    return name;
  }
  return {};
}

void CheckDefinition(const FormDefinition& definition, const FormEvents& events) {
  const std::size_t count = definition.controls.size();
  for (std::size_t i = 0; i < count; ++i) {
    const ControlDefinition& control = definition.controls[i];
    if (control.container) {
      // One comparison refuses a missing container, a control standing in itself and a container
      // loop: control 3 may stand only in 0, 1 or 2. It also keeps the index in the next check
      // within range.
      if (control.container->index >= i) {
        Refuse(control, "stands in a container that does not come before it");
      }
      if (!IsContainer(definition.controls[control.container->index].kind)) {
        Refuse(control, "stands in a control that is no frame");
      }
    }
    if (control.names_entry)
      RequireEntryOfLabel(definition, control, *control.names_entry, "names");
    if (control.unit_of)
      RequireEntryOfLabel(definition, control, *control.unit_of, "gives the unit of");
    if (control.output && control.kind != ControlKind::Label)
      Refuse(control, "is an output but no label");
  }
  for (const LineDefinition& line : definition.lines) {
    // FormBase::Build uses this index without a test of its own when it groups lines by container,
    // so a bad one has to be refused here.
    if (line.container.index >= count) {
      throw std::logic_error("form definition: line " + std::string(line.name) +
                             " stands on a control that does not exist");
    }
  }
  for (const ClickHandler& click : events.clicks) {
    // Tested before the kind below, which reads the control by this index.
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
  // Ids reach this from calls made while the form runs, which CheckDefinition cannot have seen, so
  // existence is tested again before the kind.
  if (control.index >= definition.controls.size()) {
    throw std::logic_error(std::string(operation) + " on a control that does not exist");
  }
  if (At(definition, control).kind != kind) {
    throw std::logic_error(std::string(operation) + " on " +
                           std::string(At(definition, control).name) + ", which is no " +
                           std::string(KindName(kind)));
  }
}

}  // namespace runtime
