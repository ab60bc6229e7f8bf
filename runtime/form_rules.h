#pragma once

// The rules of the form runtime that do not depend on any toolkit, decided
// here once for every backend: which controls take the keyboard focus and in
// what order, which labels draw a box of their own, how twips become pixels,
// the order in which a backend builds the controls, where a control stands
// on the form, and what a definition with its events may hold. A backend
// only creates and draws.

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/form.h"
#include "runtime/form_definition.h"

namespace runtime {

// A twip is 1/1440 inch; at the reference 96 dots per inch, 15 twips make a
// pixel.
inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kReferenceDpi = 96;

// The length of twips in pixels at dpi dots per inch, unrounded.
constexpr double TwipsToPixels(int twips, int dpi = kReferenceDpi) {
  return static_cast<double>(twips) * dpi / kTwipsPerInch;
}

// Whether a kind takes the focus and whether it holds others, as the table
// of kinds (control_kinds.h) says; lines never take the focus.
bool TakesFocus(ControlKind kind);
bool IsContainer(ControlKind kind);

// A label with a border or a background of its own: the backend draws the
// box itself, so that its colours hold in every scheme.
bool IsBoxLabel(const ControlDefinition& control);

// The controls that take the focus, in tab order (by tab index; equal
// indexes keep the definition's order).
std::vector<ControlId> FocusOrder(const FormDefinition& definition);

// The first control in tab order, where the window starts with the focus;
// none when no control takes it.
std::optional<ControlId> FirstFocus(const FormDefinition& definition);

// Every control in the order a backend creates them: a container before the
// controls it holds, otherwise by tab index; but a label that names an entry
// or gives its unit, in the same container, right before the entry (the
// caption) or right after it (the unit).
std::vector<ControlId> CreationOrder(const FormDefinition& definition);

// A control that no label is made with, or an entry with the labels made
// with it, in the order CreationOrder gives them: its captions, the entry,
// its units.
std::vector<ControlId> MadeTogether(const FormDefinition& definition, ControlId control);

// How many containers a control stands in (0: on the form itself).
int NestingDepth(const FormDefinition& definition, ControlId control);

// A control's rectangle relative to the form's client area, through every
// container it stands in.
TwipsRect RectOnForm(const FormDefinition& definition, ControlId control);

// The faces that stand in for face, as the definition lists them; none when
// it lists none.
std::vector<std::string_view> StandInsFor(const FormDefinition& definition, std::string_view face);

// An entry as the label that names it calls it, without the colon and the
// blanks after its caption ("Giriş Basıncı :" gives "Giriş Basıncı"); empty
// when no label names it.
std::string_view EntryName(const FormDefinition& definition, ControlId entry);

// Throws std::logic_error, with words that name the fault, unless every
// container exists, is a frame and comes before what it holds, only labels
// name entries or give their units and what they point at is a text box or a
// combo box, only labels are outputs, every line
// stands on a control, and every click handler is bound to a command button.
void CheckDefinition(const FormDefinition& definition, const FormEvents& events);

// Throws std::logic_error, naming the operation, unless control exists and
// is of the kind the operation acts on.
void RequireKind(const FormDefinition& definition, ControlId control, ControlKind kind,
                 std::string_view operation);

// The English words for a kind, for programmers' messages.
std::string_view KindName(ControlKind kind);

}  // namespace runtime
