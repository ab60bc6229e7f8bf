#include "console/answer_options.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "request/grade.h"
#include "runtime/conversions/decimal_digits.h"
#include "runtime/conversions/number_reader.h"
#include "runtime/conversions/single.h"

namespace console {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSecondsPerMinute = 60.0;
constexpr double kMillimetresPerMetre = 1000.0;

using conversions::TrimBlanks;

// A number above zero that a single holds as above zero.
bool IsSinglePositive(double value) {
  if (!(value > 0.0)) return false;
  try {
    return conversions::ToSingle(value) > 0.0f;
  } catch (const std::exception&) {
    return false;  // beyond the single range
  }
}

// The shortest text that reads back as the single nearest to value, with
// the separator given: 0.03 gives "0,03", 6 gives "6".
std::string Shortest(double value, std::string_view separator) {
  return request::ShortestText(conversions::ToSingle(value), separator);
}

std::string_view UnitName(FlowUnit unit) {
  switch (unit) {
    case FlowUnit::CubicMetresPerMinute:
      return "m³/dk";
    case FlowUnit::LitresPerSecond:
      return "l/s";
    case FlowUnit::CubicMetresPerHour:
      return "m³/sa";
  }
  return {};
}

}  // namespace

bool ReadOptionNumber(std::string_view text, double& value) {
  text = TrimBlanks(text);
  char copy[64];
  if (text.empty() || text.size() > sizeof copy) return false;
  std::size_t marks = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    copy[i] = text[i];
    if (text[i] == ',' || text[i] == '.') {
      ++marks;
      copy[i] = '.';
    }
  }
  if (marks > 1) return false;
  const std::string_view number(copy, text.size());
  try {
    const conversions::ScannedNumber scanned = conversions::ScanNumber(number);
    if (scanned.length != number.size()) return false;
    value = scanned.value;
  } catch (const std::exception&) {
    return false;  // beyond the double range
  }
  return true;
}

bool ReadLossLimit(std::string_view text, AnswerOptions& options) {
  text = TrimBlanks(text);
  bool percent = false;
  if (!text.empty() && text.back() == '%') {
    percent = true;
    text.remove_suffix(1);
  } else if (!text.empty() && text.front() == '%') {
    percent = true;
    text.remove_prefix(1);
  }
  double value = 0.0;
  if (!ReadOptionNumber(text, value) || !IsSinglePositive(value)) return false;
  options.limit_given = true;
  options.limit_percent = percent;
  options.limit = value;
  return true;
}

bool ReadSpeedLimit(std::string_view text, AnswerOptions& options) {
  double value = 0.0;
  if (!ReadOptionNumber(text, value) || !IsSinglePositive(value)) return false;
  options.speed_limit_given = true;
  options.speed_limit = value;
  return true;
}

bool ReadFlowUnit(std::string_view text, AnswerOptions& options) {
  FlowUnit unit;
  if (text == "m3/dk" || text == "m³/dk") {
    unit = FlowUnit::CubicMetresPerMinute;
  } else if (text == "l/s") {
    unit = FlowUnit::LitresPerSecond;
  } else if (text == "m3/sa" || text == "m³/sa") {
    unit = FlowUnit::CubicMetresPerHour;
  } else {
    return false;
  }
  options.unit_given = true;
  options.unit = unit;
  return true;
}

double AirSpeed(float flow, float diameter, float gauge_pressure) {
  const double absolute = static_cast<double>(gauge_pressure) + kAtmosphereBar;
  if (!(diameter > 0.0f) || !(absolute > 0.0)) return std::numeric_limits<double>::quiet_NaN();
  const double free_air = static_cast<double>(flow) / kSecondsPerMinute;  // m³/s
  const double d = static_cast<double>(diameter) / kMillimetresPerMetre;  // m
  const double area = kPi * d * d / 4.0;
  return free_air * kAtmosphereBar / absolute / area;
}

ShownSpeed ShowSpeed(double speed, std::string_view separator) {
  ShownSpeed shown;
  if (!std::isfinite(speed)) return shown;
  const double magnitude = std::fabs(speed);
  char* p = shown.text;
  // One decimal, rounded exactly as the loss is, by the digit engine.
  char digits[conversions::kWordDigits];
  const std::size_t count = conversions::FixedDigitsInWord(magnitude, 1, digits);
  if (count > 0) {
    const std::string_view written(digits, count);
    const double tenths_read = conversions::ScanNumber(written).value;
    if (speed < 0.0 && tenths_read != 0.0) *p++ = '-';
    for (char c : written) {
      if (c == '.') {
        for (char s : separator) *p++ = s;
      } else {
        *p++ = c;
      }
    }
    shown.size = static_cast<std::size_t>(p - shown.text);
    shown.value = speed < 0.0 ? -tenths_read : tenths_read;
    return shown;
  }
  // Far beyond any pipe's (10^18 m/s and more, where a double is a whole
  // number and every digit is exact): two significant digits in exponent
  // form, as 2,7e+39, rounded as above.
  const std::string integer = conversions::FixedDigits(magnitude, 0);
  int exponent = static_cast<int>(integer.size()) - 1;
  int lead = (integer[0] - '0') * 10 + (integer[1] - '0') + (integer[2] >= '5' ? 1 : 0);
  if (lead == 100) {
    lead = 10;
    ++exponent;
  }
  if (speed < 0.0) *p++ = '-';
  *p++ = static_cast<char>('0' + lead / 10);
  for (char c : separator) *p++ = c;
  *p++ = static_cast<char>('0' + lead % 10);
  *p++ = 'e';
  *p++ = '+';
  const std::string power = std::to_string(exponent);
  for (char c : power) *p++ = c;
  shown.size = static_cast<std::size_t>(p - shown.text);
  shown.value = speed;
  return shown;
}

Sizing::Sizing(const AnswerOptions& options, const std::string& separator)
    : options_(options), separator_(separator) {
  if (!options_.limit_given) {
    fixed_limit_words_ = request::ShownLoss(request::kAcceptableLoss, separator);
  } else if (!options_.limit_percent) {
    fixed_limit_words_ = Shortest(options_.limit, separator);
  } else {
    share_words_ = " (%" + Shortest(options_.limit, separator) + ")";
  }
  if (options_.speed_limit_given) speed_limit_words_ = Shortest(options_.speed_limit, separator);
  speed_limit_words_ += " m/s";
  pressure_words_ = options_.absolute ? "basınç: mutlak (efektif + 1" + separator + "01325 bar)"
                                      : "basınç: efektif, yazıldığı gibi";
  if (options_.unit != FlowUnit::CubicMetresPerMinute) {
    unit_words_ = "debi: " + std::string(UnitName(options_.unit));
  }
}

double Sizing::FlowPerMinute(double flow) const {
  switch (options_.unit) {
    case FlowUnit::CubicMetresPerMinute:
      break;
    case FlowUnit::LitresPerSecond:
      return flow * 0.06;
    case FlowUnit::CubicMetresPerHour:
      return flow / 60.0;
  }
  return flow;
}

float Sizing::Store(calc::CalculationState& state, const calc::EntryTexts& texts) const {
  calc::StoreInputs(state, texts);
  if (options_.unit != FlowUnit::CubicMetresPerMinute) {
    state.FreeAirFlow =
        conversions::ToSingle(FlowPerMinute(conversions::ReadNumber(texts.free_air_flow)));
  }
  return TakePressure(state);
}

float Sizing::TakePressure(calc::CalculationState& state) const {
  const float gauge = state.InletPressure;
  if (options_.absolute) {
    state.InletPressure = conversions::ToSingle(static_cast<double>(gauge) + kAtmosphereBar);
  }
  return gauge;
}

float Sizing::LossLimit(float formula_pressure) const {
  if (!options_.limit_given) return request::kAcceptableLoss;
  if (!options_.limit_percent) return conversions::ToSingle(options_.limit);
  return conversions::ToSingle(options_.limit / 100.0 * static_cast<double>(formula_pressure));
}

std::string Sizing::LimitShown(float limit) const {
  return options_.limit_percent ? request::ShownLoss(limit, separator_) : fixed_limit_words_;
}

std::string Sizing::GradeWords(bool loss_above, bool speed_above, float limit) const {
  std::string loss = LimitShown(limit) + (loss_above ? " bar sınırının" : " bar sınırı") +
                     share_words_ + (loss_above ? " üstünde" : " içinde");
  if (!options_.speed_limit_given) {
    return (loss_above ? "çok yüksek, " : "kabul edilebilir, ") + loss + ".";
  }
  std::string words = loss_above && speed_above ? "kayıp ve hız çok yüksek"
                      : loss_above              ? "kayıp çok yüksek"
                      : speed_above             ? "hız çok yüksek"
                                                : "kabul edilebilir";
  words += ", kayıp " + loss + ", hız " + speed_limit_words_ +
           (speed_above ? " sınırının üstünde." : " sınırı içinde.");
  return words;
}

std::string Sizing::Conditions(float formula_pressure) const {
  std::string line = pressure_words_ + "; kayıp sınırı: " + LimitWords(LossLimit(formula_pressure));
  if (options_.speed_limit_given) line += "; hız sınırı: " + speed_limit_words_;
  line += "; debi: ";
  line += UnitName(options_.unit);
  return line;
}

}  // namespace console
