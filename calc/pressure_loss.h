#pragma once

// The pressure-loss calculation of compressed air along a straight pipe.
//
// It reads the four entry texts with the form runtime's number reader, keeps
// the four inputs and the result in single precision, and evaluates the
// empirical formula
//
//   PressureLoss = 1.6e8 * (FreeAirFlow / 60)^1.85 * PipeLength
//                  / (InnerDiameter^5 * InletPressure)
//
// with the flow in m³/min, the length in m, the diameter in mm and the inlet
// pressure in bar as entered (gauge); the loss is in bar. It shows nothing
// and knows no window: the caller hands it the texts and displays the result.
//
// Failures are raised as conversions::RuntimeError: a negative flow is an invalid
// argument of the power function, and a loss beyond the single-precision
// range is an overflow. The inputs are stored before the formula runs, so
// they hold the new values after a failure too.

#include <string_view>

namespace calc {

struct CalculationState {
  float FreeAirFlow = 0.0f;    // m³ of free air per minute
  float PipeLength = 0.0f;     // m
  float InnerDiameter = 0.0f;  // mm
  float InletPressure = 0.0f;  // bar, gauge
  float PressureLoss = 0.0f;   // bar
};

// The texts of the four entries, in the order they are read.
struct EntryTexts {
  std::string_view free_air_flow;
  std::string_view pipe_length;
  std::string_view inner_diameter;
  std::string_view inlet_pressure;
};

// Reads the four texts into the state, each rounded to single precision as
// it is stored, in the order flow, length, diameter, pressure.
void StoreInputs(CalculationState& state, const EntryTexts& texts);

// Computes PressureLoss from the four stored inputs. A zero diameter or a
// zero pressure gives a loss of 0 without evaluating the formula.
void EvaluatePressureLoss(CalculationState& state);

// Both of the above: the whole calculation of one press of the button.
void CalculatePressureLoss(CalculationState& state, const EntryTexts& texts);

}  // namespace calc
