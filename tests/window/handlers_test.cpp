#include <gtest/gtest.h>

#include <string>

#include "fake_form.h"
#include "runtime/palette.h"
#include "runtime/runtime_error.h"
#include "window/form1.h"
#include "window/form1_definition.h"

namespace {

using window::Control;
using window::Id;
using window_test::FakeForm;

constexpr runtime::Rgb kDarkCyan{0, 128, 128};
constexpr runtime::Rgb kDarkRed{128, 0, 0};

std::string Op(const char* name, Control control) {
  return std::string(name) + " " + std::to_string(Id(control).index);
}

TEST(Form1Load, FillsThePipeSizesInCatalogueOrder) {
  FakeForm form;
  window::Form1Load(form);
  const std::vector<std::string> expected = {
      "6.2  (1/8\", DN 6)",     "8.8  (1/4\", DN 8)",     "12.5  (3/8\", DN 10)",
      "16.0  (1/2\", DN 15)",   "21.6  (3/4\", DN 20)",   "27.2  (1\", DN 25)",
      "35.9  (1 1/4\", DN 32)", "41.8  (1 1/2\", DN 40)", "53.0  (2\", DN 50)",
      "68.8  (2 1/2\", DN 65)", "80.8  (3\", DN 80)",     "105.3  (4\", DN 100)",
      "130.0  (5\", DN 125)",   "155.4  (6\", DN 150)",
  };
  EXPECT_EQ(form[Id(Control::Combo1)].items, expected);
}

TEST(Form1Load, FillsPressuresFromThreeToSixteenInHalfSteps) {
  FakeForm form;
  window::Form1Load(form);
  const std::vector<std::string>& items = form[Id(Control::Combo2)].items;
  ASSERT_EQ(items.size(), 27u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int halves = 6 + static_cast<int>(i);
    const std::string expected =
        " " + std::to_string(halves / 2) + (halves % 2 == 1 ? ".5" : "");
    EXPECT_EQ(items[i], expected) << i;
  }
}

TEST(Form1Load, OnlyAddsItems) {
  FakeForm form;
  window::Form1Load(form);
  for (const std::string& operation : form.operations) {
    EXPECT_EQ(operation.rfind("AddItem ", 0), 0u) << operation;
  }
  EXPECT_TRUE(form[Id(Control::Combo1)].text.empty());
  EXPECT_TRUE(form[Id(Control::Combo2)].text.empty());
}

struct ClickCase {
  const char* flow;
  const char* length;
  const char* diameter;
  const char* pressure;
  const char* separator;
  const char* shown;
  runtime::Rgb color;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << '"' << c.flow << "\" \"" << c.length << "\" \"" << c.diameter << "\" \"" << c.pressure
      << "\" with '" << c.separator << "'";
}

class Command1ClickTest : public testing::TestWithParam<ClickCase> {};

TEST_P(Command1ClickTest, ShowsTheGradedLoss) {
  const ClickCase& c = GetParam();
  FakeForm form;
  form.separator = c.separator;
  form[Id(Control::Text1)].text = c.flow;
  form[Id(Control::Text2)].text = c.length;
  form[Id(Control::Combo1)].text = c.diameter;
  form[Id(Control::Combo2)].text = c.pressure;
  calc::CalculationState state;
  window::Command1Click(form, state);
  EXPECT_EQ(form[Id(Control::Label10)].text, c.shown);
  EXPECT_EQ(form[Id(Control::Label10)].fore_color, c.color);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, Command1ClickTest,
    testing::Values(
        ClickCase{"10", "100", "53.0  (2\", DN 50)", " 7", ".", "0.199", kDarkRed},
        ClickCase{"10", "100", "53.0  (2\", DN 50)", " 7", ",", "0,199", kDarkRed},
        ClickCase{"10", "100", "68.8", "7", ".", "0.054", kDarkCyan},
        ClickCase{"5", "50", "53", "7", ".", "0.028", kDarkCyan},
        ClickCase{"3", "30", "16", "6", ".", "2.989", kDarkRed},
        ClickCase{"", "", "", "", ".", "0.0", kDarkCyan},
        // The single nearest to 0.1 is within the limit; just above it is
        // not, though both show as 0.1.
        ClickCase{"10", "100", "53", "13.9046743", ".", "0.1", kDarkCyan},
        ClickCase{"10", "100", "53", "13.8991", ".", "0.1", kDarkRed},
        ClickCase{"10", "100", "53", "-7", ".", "-0.199", kDarkCyan}));

TEST(Command1Click, ReadsTheEntriesInOrderAndColoursBeforeText) {
  FakeForm form;
  calc::CalculationState state;
  window::Command1Click(form, state);
  const std::vector<std::string> expected = {
      Op("Text", Control::Text1),   Op("Text", Control::Text2),
      Op("Text", Control::Combo1),  Op("Text", Control::Combo2),
      Op("SetForeColor", Control::Label10), Op("SetCaption", Control::Label10),
  };
  EXPECT_EQ(form.operations, expected);
}

TEST(Command1Click, FailureChangesNothingShown) {
  FakeForm form;
  calc::CalculationState state;
  form[Id(Control::Text1)].text = "10";
  form[Id(Control::Text2)].text = "100";
  form[Id(Control::Combo1)].text = "53";
  form[Id(Control::Combo2)].text = "7";
  window::Command1Click(form, state);
  form[Id(Control::Text1)].text = "-5";
  form.operations.clear();
  EXPECT_THROW(window::Command1Click(form, state), runtime::RuntimeError);
  EXPECT_EQ(form[Id(Control::Label10)].text, "0.199");
  EXPECT_EQ(form[Id(Control::Label10)].fore_color, kDarkRed);
  for (const std::string& operation : form.operations) {
    EXPECT_EQ(operation.rfind("Text ", 0), 0u) << operation;
  }
  EXPECT_EQ(state.FreeAirFlow, -5.0f);
}

TEST(Form1Events, BindsLoadAndTheButton) {
  calc::CalculationState state;
  const runtime::FormEvents events = window::Form1Events(state);
  ASSERT_TRUE(events.load);
  ASSERT_EQ(events.clicks.size(), 1u);
  EXPECT_EQ(events.clicks[0].control, Id(Control::Command1));
  FakeForm form;
  form[Id(Control::Combo1)].text = "53";
  form[Id(Control::Combo2)].text = "7";
  form[Id(Control::Text1)].text = "10";
  form[Id(Control::Text2)].text = "100";
  events.clicks[0].handler(form);
  EXPECT_EQ(state.PressureLoss, 0.198638201f);
}

}  // namespace
