#pragma once

// The two event handlers of the calculator window and the procedure that
// runs the calculation on the window's entries.

#include "calc/pressure_loss.h"
#include "runtime/form.h"

namespace window {

// Load of Form1: fills the pipe-size list with the catalogue and the pressure
// list with 3 to 16 bar in half steps. Selects nothing.
void Form1Load(runtime::Form& form);

// Reads the flow, length, diameter and pressure entries (Text1, Text2, Combo1
// and Combo2), in that order, into the state and computes the loss.
void CalculatePressureLoss(runtime::Form& form, calc::CalculationState& state);

// Click of Command1: calculates, then colours the result by the limit
// (request::kAcceptableLoss: dark red above it, dark cyan up to it), shows
// it with one to three decimals, describes the grade in words, with a
// warning for each entry whose number a comma and a digit follow, and
// announces them. A failed calculation changes and announces nothing.
void Command1Click(runtime::Form& form, calc::CalculationState& state);

// The handlers bound to the window; state must outlive the window.
runtime::FormEvents Form1Events(calc::CalculationState& state);

}  // namespace window
