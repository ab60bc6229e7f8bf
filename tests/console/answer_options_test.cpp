#include "console/answer_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// --sinir's text: bar or a share, a period or a comma; anything that is no
// number above zero refused, and so are 1e39, beyond a single, 1e-50, a
// single's zero, and 1e400, beyond a double.
TEST(AnswerOptions, ReadsALossLimitInBarOrAsAShare) {
  struct LimitCase {
    const char* text;
    bool read;
    bool percent;
    double limit;
  };
  const LimitCase cases[] = {
      {"0.03", true, false, 0.03},  {"0,03", true, false, 0.03},    {" 0,04 ", true, false, 0.04},
      {"5%", true, true, 5.0},      {"%5", true, true, 5.0},        {"2,5%", true, true, 2.5},
      {"+0.1", true, false, 0.1},   {"0", false, false, 0.0},       {"-0.03", false, false, 0.0},
      {"0%", false, false, 0.0},    {"", false, false, 0.0},        {"%", false, false, 0.0},
      {"abc", false, false, 0.0},   {"0.03bar", false, false, 0.0}, {"1.000,5", false, false, 0.0},
      {"5%%", false, false, 0.0},   {"1e39", false, false, 0.0},    {"1e-50", false, false, 0.0},
      {"1e400", false, false, 0.0},
  };
  for (const LimitCase& c : cases) {
    console::AnswerOptions options;
    EXPECT_EQ(console::ReadLossLimit(c.text, options), c.read) << '"' << c.text << '"';
    EXPECT_EQ(options.limit_given, c.read) << c.text;
    EXPECT_EQ(options.limit_percent, c.percent) << c.text;
    EXPECT_EQ(options.limit, c.limit) << c.text;
  }
}

TEST(AnswerOptions, ReadsASpeedLimitAndAFlowUnit) {
  console::AnswerOptions options;
  EXPECT_TRUE(console::ReadSpeedLimit("7,5", options));
  EXPECT_EQ(options.speed_limit, 7.5);
  for (const char* refused : {"0", "-6", "6%", "6 m/s", ""}) {
    console::AnswerOptions other;
    EXPECT_FALSE(console::ReadSpeedLimit(refused, other)) << refused;
    EXPECT_FALSE(other.speed_limit_given) << refused;
  }
  struct UnitCase {
    const char* text;
    bool read;
    console::FlowUnit unit;
  };
  const UnitCase units[] = {
      {"m3/dk", true, console::FlowUnit::CubicMetresPerMinute},
      {"m³/dk", true, console::FlowUnit::CubicMetresPerMinute},
      {"l/s", true, console::FlowUnit::LitresPerSecond},
      {"m3/sa", true, console::FlowUnit::CubicMetresPerHour},
      {"m³/sa", true, console::FlowUnit::CubicMetresPerHour},
      {"m3/h", false, console::FlowUnit::CubicMetresPerMinute},
      {"L/S", false, console::FlowUnit::CubicMetresPerMinute},
  };
  for (const UnitCase& c : units) {
    console::AnswerOptions read;
    EXPECT_EQ(console::ReadFlowUnit(c.text, read), c.read) << c.text;
    EXPECT_EQ(read.unit, c.unit) << c.text;
  }
}

// The flow in m³/min, in double, before it is stored in single.
TEST(AnswerOptions, ConvertsTheFlowToCubicMetresPerMinute) {
  console::AnswerOptions options;
  ASSERT_TRUE(console::ReadFlowUnit("l/s", options));
  EXPECT_EQ(console::Sizing(options, ",").FlowPerMinute(140.0), 140.0 * 0.06);
  ASSERT_TRUE(console::ReadFlowUnit("m3/sa", options));
  EXPECT_EQ(console::Sizing(options, ",").FlowPerMinute(600.0), 10.0);
  ASSERT_TRUE(console::ReadFlowUnit("m3/dk", options));
  EXPECT_EQ(console::Sizing(options, ",").FlowPerMinute(0.1), 0.1);
}

// The speed in the pipe from the stored singles, and as shown, to a tenth.
TEST(AnswerOptions, TheAirsSpeedAsShown) {
  struct SpeedCase {
    float flow, diameter, gauge;
    const char* separator;
    const char* shown;
  };
  const SpeedCase cases[] = {
      {10.0f, 68.8f, 7.0f, ",", "5,7"},
      {10.0f, 80.8f, 7.0f, ".", "4.1"},
      {10.0f, 6.2f, 7.0f, ",", "698,0"},
      {0.0f, 53.0f, 7.0f, ",", "0,0"},
      // No pipe, or no pressure above a vacuum: no speed.
      {10.0f, 0.0f, 7.0f, ",", ""},
      {10.0f, 53.0f, -2.0f, ",", ""},
      // Far beyond a pipe's: still a number.
      {1e30f, 1e-3f, 7.0f, ".", "2.7e+39"},
      {1e30f, 1e-3f, 7.0f, ",", "2,7e+39"},
      // 9.98e+20 rounds up into the next power of ten; 9.93e+20 does not.
      {3.72e11f, 1e-3f, 7.0f, ".", "1.0e+21"},
      {3.7e11f, 1e-3f, 7.0f, ".", "9.9e+20"},
  };
  for (const SpeedCase& c : cases) {
    const double speed = console::AirSpeed(c.flow, c.diameter, c.gauge);
    EXPECT_EQ(console::ShowSpeed(speed, c.separator).View(), c.shown)
        << c.flow << " " << c.diameter;
  }
  // A speed shown reads back as its text: it is graded as shown.
  EXPECT_EQ(console::ShowSpeed(6.04, ",").value, 6.0);
  EXPECT_EQ(console::ShowSpeed(6.05001, ",").value, 6.1);
  EXPECT_EQ(console::ShowSpeed(-0.04, ".").View(), "0.0");
}

struct WordsCase {
  const char* limit;  // --sinir, or "" for none
  const char* speed_limit;
  bool loss_above, speed_above;
  float pressure;
  const char* words;
};

// The grade names the limits it was graded against.
TEST(AnswerOptions, GradeWordsNameTheLimits) {
  const WordsCase cases[] = {
      {"", "", false, false, 7.0f, "kabul edilebilir, 0,1 bar sınırı içinde."},
      {"0.03", "", true, false, 7.0f, "çok yüksek, 0,03 bar sınırının üstünde."},
      {"5%", "", false, false, 7.0f, "kabul edilebilir, 0,35 bar sınırı (%5) içinde."},
      {"5%", "", true, false, 8.01325f, "çok yüksek, 0,401 bar sınırının (%5) üstünde."},
      {"0.0305", "", false, false, 7.0f, "kabul edilebilir, 0,0305 bar sınırı içinde."},
      {"0.03", "6", false, false, 7.0f,
       "kabul edilebilir, kayıp 0,03 bar sınırı içinde, hız 6 m/s sınırı içinde."},
      {"", "7.5", false, true, 7.0f,
       "hız çok yüksek, kayıp 0,1 bar sınırı içinde, hız 7,5 m/s sınırının üstünde."},
      {"0,04", "6", true, false, 7.0f,
       "kayıp çok yüksek, kayıp 0,04 bar sınırının üstünde, hız 6 m/s sınırı içinde."},
      {"%2,5", "6", true, true, 7.0f,
       "kayıp ve hız çok yüksek, kayıp 0,175 bar sınırının (%2,5) üstünde, hız 6 m/s sınırının "
       "üstünde."},
  };
  for (const WordsCase& c : cases) {
    console::AnswerOptions options;
    if (*c.limit != '\0') {
      ASSERT_TRUE(console::ReadLossLimit(c.limit, options));
    }
    if (*c.speed_limit != '\0') {
      ASSERT_TRUE(console::ReadSpeedLimit(c.speed_limit, options));
    }
    const console::Sizing sizing(options, ",");
    EXPECT_EQ(sizing.GradeWords(c.loss_above, c.speed_above, sizing.LossLimit(c.pressure)),
              c.words);
  }
}

// The limit of a share is of the pressure the formula takes, in single.
TEST(AnswerOptions, AShareIsOfThePressureTheFormulaTakes) {
  console::AnswerOptions options;
  ASSERT_TRUE(console::ReadLossLimit("5%", options));
  options.absolute = true;
  const console::Sizing sizing(options, ".");
  calc::CalculationState state;
  EXPECT_EQ(sizing.Store(state, {"10", "100", "53", "7"}), 7.0f);
  EXPECT_EQ(state.InletPressure, 8.01325f);
  EXPECT_EQ(sizing.LossLimit(state.InletPressure), 0.4006625f);
  EXPECT_EQ(sizing.Conditions(state.InletPressure),
            "basınç: mutlak (efektif + 1.01325 bar); kayıp sınırı: 0.401 bar (%5); debi: m³/dk");
}

}  // namespace

namespace {

// Published figures, to the digits their sources give: a compressed-air
// chart's loss, a compressor maker's manual's loss (140 l/s, 8 bar
// absolute), and a maker's sizing note's speed (500 scfm at 100 psig in
// 2.56 in: about 30 ft/s).
TEST(AnswerOptions, PublishedFiguresToTheirDigits) {
  struct PublishedCase {
    const char* flow;
    const char* unit;
    const char* length;
    const char* diameter;
    const char* gauge;
    double loss;        // bar, or below zero where the source gives none
    double speed;       // m/s, likewise
    double half_digit;  // half a unit of the source's last digit
  };
  const PublishedCase cases[] = {
      {"6", "m3/dk", "50", "32", "7", 0.42, -1.0, 0.005},
      {"140", "l/s", "33.4", "80", "6.98675", 0.0054, -1.0, 0.00005},
      {"14.158", "m3/dk", "50", "65.024", "6.8948", -1.0, 9.1, 0.05},
  };
  for (const PublishedCase& c : cases) {
    console::AnswerOptions options;
    options.absolute = true;
    ASSERT_TRUE(console::ReadFlowUnit(c.unit, options));
    const console::Sizing sizing(options, ".");
    calc::CalculationState state;
    const float gauge = sizing.Store(state, {c.flow, c.length, c.diameter, c.gauge});
    calc::EvaluatePressureLoss(state);
    if (c.loss >= 0.0) {
      EXPECT_NEAR(state.PressureLoss, c.loss, c.half_digit) << c.flow;
    }
    if (c.speed >= 0.0) {
      EXPECT_NEAR(console::AirSpeed(state.FreeAirFlow, state.InnerDiameter, gauge), c.speed,
                  c.half_digit)
          << c.flow;
    }
  }
}

}  // namespace
