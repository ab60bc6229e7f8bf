// The calculator's start: the window, its handlers and its calculation state.

#include "calc/pressure_loss.h"
#include "runtime/run_form.h"
#include "window/form1.h"
#include "window/form1_definition.h"

int main(int argc, char** argv) {
  // Lives as long as the program: in the browser the page goes on calling
  // the handlers after main has returned.
  static calc::CalculationState state;
  return runtime::RunForm(argc, argv, window::Form1Definition(), window::Form1Events(state));
}
