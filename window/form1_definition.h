#pragma once

// The calculator window, Form1, as data: its controls in tab order with their
// captions, twips geometry and fonts, the three lines that draw the delta of
// the result frame, and the words of its error messages.

#include <cstddef>

#include "runtime/form_definition.h"

namespace window {

// In the order of the definition's controls, which is also the tab order.
enum class Control : std::size_t {
  Text1,   // free-air flow entry
  Text2,   // pipe length entry
  Combo1,  // inner diameter entry and pipe-size list
  Combo2,  // inlet pressure entry and pressure list
  Label1,
  Label2,
  Label3,
  Label4,
  Label5,    // units: m3/dk
  Label6,    // m
  Label7,    // mm
  Label8,    // bar (efektif)
  Frame1,    // the result frame, "Basınç Kaybı"
  Label9,    // "P  =" beside the delta
  Label10,   // the result
  Label11,   // "bar"
  Command1,  // "Hesapla"
  Label12,   // credit line with the formula as its tool tip
  Count
};

constexpr runtime::ControlId Id(Control control) {
  return runtime::ControlId{static_cast<std::size_t>(control)};
}

// The controls by their role in the handlers; their own names stay, as the
// page's element ids and the tests use them.
inline constexpr runtime::ControlId kFlowEntry = Id(Control::Text1);
inline constexpr runtime::ControlId kLengthEntry = Id(Control::Text2);
inline constexpr runtime::ControlId kDiameterEntry = Id(Control::Combo1);
inline constexpr runtime::ControlId kPressureEntry = Id(Control::Combo2);
inline constexpr runtime::ControlId kResult = Id(Control::Label10);
inline constexpr runtime::ControlId kCalculateButton = Id(Control::Command1);

const runtime::FormDefinition& Form1Definition();

}  // namespace window
