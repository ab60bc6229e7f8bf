#pragma once

// The two event handlers of the calculator window.

#include <string>

#include "calc/pressure_loss.h"
#include "runtime/form.h"

namespace window {

// Load of Form1: fills the pipe-size list with the catalogue and the pressure
// list with 3 to 16 bar in half steps. Selects nothing.
void Form1Load(runtime::Form& form);

// Click of Command1: calculates, then colours the result by the limit
// (request::kAcceptableLoss: dark red above it, dark cyan up to it), shows
// it with one to three decimals, describes the grade in words (or why the
// loss is no grade), with a warning for each entry whose text was not read
// whole, and announces them; shown_words keeps those words. A failed
// calculation leaves the colour and the number and announces nothing; the
// description then says that the result shown is the earlier entries'.
void Command1Click(runtime::Form& form, calc::CalculationState& state, std::string& shown_words);

// The handlers bound to the window; state must outlive the window.
runtime::FormEvents Form1Events(calc::CalculationState& state);

}  // namespace window
