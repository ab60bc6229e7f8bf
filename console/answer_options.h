#pragma once

// What an engineer sizing a line asks of the console beyond the window's
// answer: a loss limit of their own (in bar, or a share of the inlet
// pressure), a speed limit, the pressure taken as gauge and made absolute
// for the formula as published tables do, and the flow in another unit.
// Without any of them every answer is the window's; with any, the answers
// show the air's speed and say what they were computed with.

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/pressure_loss.h"

namespace console {

enum class FlowUnit { CubicMetresPerMinute, LitresPerSecond, CubicMetresPerHour };

struct AnswerOptions {
  bool absolute = false;  // --mutlak
  bool unit_given = false;
  FlowUnit unit = FlowUnit::CubicMetresPerMinute;  // --debi-birimi
  bool limit_given = false;
  bool limit_percent = false;
  double limit = 0.0;  // --sinir: bar, or percent of the inlet pressure
  bool speed_limit_given = false;
  double speed_limit = 0.0;  // --hiz-siniri, m/s

  bool Any() const { return absolute || unit_given || limit_given || speed_limit_given; }
};

// The atmosphere's pressure, which makes a gauge pressure absolute and
// compresses the free air.
inline constexpr double kAtmosphereBar = 1.01325;

// The number of an option, not an entry: a period or a comma as its decimal
// separator ("0.03", "0,03"), blanks around it, nothing else. False for any
// other text and for a number beyond the double range.
bool ReadOptionNumber(std::string_view text, double& value);

// --sinir: "0.03" in bar, "5%" or "%5" of the inlet pressure; false where
// it is not a number above zero (nor one a single can hold).
bool ReadLossLimit(std::string_view text, AnswerOptions& options);
// --hiz-siniri: m/s above zero.
bool ReadSpeedLimit(std::string_view text, AnswerOptions& options);
// --debi-birimi: m3/dk, l/s or m3/sa (m³ also with its superscript).
bool ReadFlowUnit(std::string_view text, AnswerOptions& options);

// The mean speed of the compressed air at the inlet, m/s, worked out in
// double from the stored single inputs: the free air's flow (m³/min)
// compressed from the atmosphere to the gauge pressure plus the
// atmosphere, through the pipe's cross-section (diameter in mm). Not a
// number where there is no speed: no diameter above zero, or no pressure
// above a vacuum.
double AirSpeed(float flow, float diameter, float gauge_pressure);

// A speed as shown: to a tenth, with the separator given.
struct ShownSpeed {
  char text[64];
  std::size_t size = 0;  // 0 where there is no speed
  double value = 0.0;    // the speed shown, as read back from its text

  std::string_view View() const { return {text, size}; }
};
ShownSpeed ShowSpeed(double speed, std::string_view separator);

// The options' part of every answer: the inputs as the formula takes them,
// the limits and the words that name them.
class Sizing {
 public:
  Sizing(const AnswerOptions& options, const std::string& separator);

  const AnswerOptions& Options() const { return options_; }

  // A flow in the unit given, in m³/min, in double.
  double FlowPerMinute(double flow) const;

  // The four texts stored as the window stores them, the flow converted to
  // m³/min first where its unit is not that, and the pressure made absolute
  // for the formula where asked; the gauge pressure stored.
  float Store(calc::CalculationState& state, const calc::EntryTexts& texts) const;
  // The pressure stored in state, the gauge one, made what the formula
  // takes; the gauge pressure.
  float TakePressure(calc::CalculationState& state) const;

  // The loss limit, bar, for the pressure the formula took: the single
  // nearest to the limit given, or to its share of that pressure.
  float LossLimit(float formula_pressure) const;
  bool LimitIsShare() const { return options_.limit_percent; }

  bool HasSpeedLimit() const { return options_.speed_limit_given; }
  // A speed shown above the speed limit; a speed not shown is none.
  bool SpeedAbove(const ShownSpeed& speed) const {
    return options_.speed_limit_given && speed.size > 0 && speed.value > options_.speed_limit;
  }

  // The grade in words: "kabul edilebilir, 0,03 bar sınırı içinde.", with
  // a share "0,35 bar sınırı (%5) içinde", and with a speed limit both:
  // "hız çok yüksek, kayıp 0,03 bar sınırı içinde, hız 6 m/s sınırının
  // üstünde."
  std::string GradeWords(bool loss_above, bool speed_above, float limit) const;

  // The loss limit as the words show it: a limit given in bar with the
  // digits that tell it ("0,03"), a share's limit as a loss is shown
  // ("0,35"), and the share after it, " (%5)", or "".
  std::string LimitShown(float limit) const;
  const std::string& ShareWords() const { return share_words_; }
  // With its unit and share: "0,03 bar", "0,35 bar (%5)".
  std::string LimitWords(float limit) const { return LimitShown(limit) + " bar" + share_words_; }
  // "6 m/s".
  const std::string& SpeedLimitWords() const { return speed_limit_words_; }

  // "basınç: mutlak (efektif + 1,01325 bar)" or "basınç: efektif,
  // yazıldığı gibi".
  const std::string& PressureWords() const { return pressure_words_; }
  // "debi: l/s" where the unit is not the default m³/min, else "".
  const std::string& UnitWords() const { return unit_words_; }

  // What the table was computed with, for its first line: pressure, limits
  // and unit, "; " between them.
  std::string Conditions(float formula_pressure) const;

 private:
  AnswerOptions options_;
  std::string separator_;
  std::string fixed_limit_words_;  // for a limit in bar
  std::string share_words_;        // " (%5)"
  std::string speed_limit_words_;
  std::string pressure_words_;
  std::string unit_words_;
};

}  // namespace console
