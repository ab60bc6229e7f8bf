#include <gtest/gtest.h>

#include <string>

#include "fake_form.h"
#include "request_cases.h"
#include "runtime/conversions/palette.h"
#include "runtime/conversions/runtime_error.h"
#include "window/form1.h"
#include "window/form1_definition.h"

namespace {

using window::Control;
using window::Id;
using window_test::FakeForm;

constexpr conversions::Rgb kDarkRed{128, 0, 0};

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
    const std::string expected = " " + std::to_string(halves / 2) + (halves % 2 == 1 ? ".5" : "");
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

class Command1ClickTest : public testing::TestWithParam<window_test::RequestCase> {
 protected:
  FakeForm form_;
  calc::CalculationState state_;
  std::string shown_words_;

  void Press(const window_test::RequestCase& c) {
    form_[Id(Control::Text1)].text = c.flow;
    form_[Id(Control::Text2)].text = c.length;
    form_[Id(Control::Combo1)].text = c.diameter;
    form_[Id(Control::Combo2)].text = c.pressure;
    window::Command1Click(form_, state_, shown_words_);
  }
};

TEST_P(Command1ClickTest, ShowsTheGradedLoss) {
  Press(GetParam());
  EXPECT_EQ(form_[Id(Control::Label10)].text, GetParam().shown);
  EXPECT_EQ(form_[Id(Control::Label10)].fore_color, GetParam().color);
}

TEST_P(Command1ClickTest, WritesTheLocaleSeparator) {
  form_.separator = ",";
  Press(GetParam());
  std::string expected = GetParam().shown;
  expected.replace(expected.find('.'), 1, ",");
  EXPECT_EQ(form_[Id(Control::Label10)].text, expected);
}

// The grade reaches a user who cannot see the colour: in words, beside the
// shown number.
TEST_P(Command1ClickTest, DescribesTheGradeInWords) {
  Press(GetParam());
  const std::string& description = form_[Id(Control::Label10)].description;
  EXPECT_NE(description.find(std::string(" ") + GetParam().shown + " bar"), std::string::npos)
      << description;
  EXPECT_NE(description.find(GetParam().grade), std::string::npos) << description;
  for (const char* other : {window_test::kWithin, window_test::kAbove, window_test::kNoGrade}) {
    if (other != GetParam().grade) {
      EXPECT_EQ(description.find(other), std::string::npos) << description;
    }
  }
}

// The words reach a screen reader, though the focus stays on the button;
// each press is announced, a repeat with the same words too.
TEST_P(Command1ClickTest, AnnouncesTheWordsOnEveryPress) {
  Press(GetParam());
  Press(GetParam());
  const std::string& description = form_[Id(Control::Label10)].description;
  EXPECT_EQ(form_.announcements, (std::vector<std::string>{description, description}));
}

INSTANTIATE_TEST_SUITE_P(Requests, Command1ClickTest,
                         testing::ValuesIn(window_test::kRequestCases));

TEST(Command1Click, ReadsTheEntriesInOrderColoursBeforeTextAndAnnouncesLast) {
  FakeForm form;
  calc::CalculationState state;
  std::string words;
  window::Command1Click(form, state, words);
  const std::vector<std::string> expected = {
      Op("Text", Control::Text1),
      Op("Text", Control::Text2),
      Op("Text", Control::Combo1),
      Op("Text", Control::Combo2),
      Op("SetForeColor", Control::Label10),
      Op("SetCaption", Control::Label10),
      Op("SetDescription", Control::Label10),
      "Announce",
  };
  EXPECT_EQ(form.operations, expected);
}

TEST(Command1Click, DescribesTheLimitWithTheLocaleSeparator) {
  FakeForm form;
  form.separator = ",";
  form[Id(Control::Text1)].text = "0";
  form[Id(Control::Text2)].text = "100";
  form[Id(Control::Combo1)].text = "53";
  form[Id(Control::Combo2)].text = "7";
  calc::CalculationState state;
  std::string words;
  window::Command1Click(form, state, words);
  EXPECT_EQ(form[Id(Control::Label10)].description,
            "Basınç kaybı 0,0 bar: kabul edilebilir, 0,1 bar sınırı içinde.");
}

// After a failure the number and colour stay, and their words say whose
// they are; nothing is announced (the error's own box is).
TEST(Command1Click, FailureKeepsTheResultAndSaysItIsTheEarlierEntries) {
  FakeForm form;
  calc::CalculationState state;
  std::string words;
  form[Id(Control::Text1)].text = "10";
  form[Id(Control::Text2)].text = "100";
  form[Id(Control::Combo1)].text = "53";
  form[Id(Control::Combo2)].text = "7";
  window::Command1Click(form, state, words);
  form[Id(Control::Text1)].text = "-5";
  form.operations.clear();
  EXPECT_THROW(window::Command1Click(form, state, words), conversions::RuntimeError);
  EXPECT_EQ(form[Id(Control::Label10)].text, "0.199");
  EXPECT_EQ(form[Id(Control::Label10)].fore_color, kDarkRed);
  EXPECT_EQ(form[Id(Control::Label10)].description,
            "Son hesap yapılamadı; gösterilen sonuç önceki girişlere ait. Basınç kaybı 0.199 bar: "
            "çok yüksek, 0.1 bar sınırının üstünde.");
  for (const std::string& operation : form.operations) {
    if (operation != Op("SetDescription", Control::Label10)) {
      EXPECT_EQ(operation.rfind("Text ", 0), 0u) << operation;
    }
  }
  EXPECT_EQ(form.announcements.size(), 1u);
  EXPECT_EQ(state.FreeAirFlow, -5.0f);

  // A second failure still names the last result shown.
  EXPECT_THROW(window::Command1Click(form, state, words), conversions::RuntimeError);
  EXPECT_EQ(form[Id(Control::Label10)].description,
            "Son hesap yapılamadı; gösterilen sonuç önceki girişlere ait. Basınç kaybı 0.199 bar: "
            "çok yüksek, 0.1 bar sınırının üstünde.");

  FakeForm fresh;
  fresh[Id(Control::Text1)].text = "-5";
  fresh[Id(Control::Combo1)].text = "53";
  fresh[Id(Control::Combo2)].text = "7";
  std::string none;
  EXPECT_THROW(window::Command1Click(fresh, state, none), conversions::RuntimeError);
  EXPECT_EQ(fresh[Id(Control::Label10)].description, "Son hesap yapılamadı.");
}

// A text not read whole: the words after the grade say what was typed and
// what was read; the number and colour are the window's as ever.
TEST(Command1Click, WarnsAfterTheGradeWithoutChangingTheResult) {
  FakeForm form;
  form.separator = ",";
  form[Id(Control::Text1)].text = "10";
  form[Id(Control::Text2)].text = "100 m";
  form[Id(Control::Combo1)].text = "53";
  form[Id(Control::Combo2)].text = "7";
  calc::CalculationState state;
  std::string words;
  window::Command1Click(form, state, words);
  const std::string expected =
      "Basınç kaybı 0,199 bar: çok yüksek, 0,1 bar sınırının üstünde. Uyarı: Boru Uzunluğu "
      "\"100 m\" yazıldı, 100 olarak okundu; \"m\" yok sayıldı.";
  EXPECT_EQ(form[Id(Control::Label10)].text, "0,199");
  EXPECT_EQ(form[Id(Control::Label10)].fore_color, kDarkRed);
  EXPECT_EQ(form[Id(Control::Label10)].description, expected);
  EXPECT_EQ(form.announcements.back(), expected);
  EXPECT_EQ(words, expected);
}

// A loss that means nothing is never called acceptable, though it shows in
// dark cyan as the window always has.
TEST(Command1Click, SaysWhenTheResultIsNoGrade) {
  struct NoGradeCase {
    const char* diameter;
    const char* pressure;
    const char* shown;
    const char* words;
  };
  const NoGradeCase cases[] = {
      {"", "7", "0,0",
       "Basınç kaybı 0,0 bar: sonuç değerlendirilemez, Boru İç Çapı sıfır. Uyarı: Boru İç "
       "Çapı boş; 0 olarak okundu."},
      {"53", "-7", "-0,199",
       "Basınç kaybı -0,199 bar: sonuç değerlendirilemez, Giriş Basıncı negatif."},
      {"\uFF15\uFF13", "7", "0,0",
       "Basınç kaybı 0,0 bar: sonuç değerlendirilemez, Boru İç Çapı sıfır. Uyarı: Boru İç "
       "Çapı \"\uFF15\uFF13\" yazıldı, 0 olarak okundu; U+FF15 ASCII değil: yalnızca ASCII "
       "rakamlar, boşluk, nokta ve işaretler okunur."},
  };
  for (const NoGradeCase& c : cases) {
    FakeForm form;
    form.separator = ",";
    form[Id(Control::Text1)].text = "10";
    form[Id(Control::Text2)].text = "100";
    form[Id(Control::Combo1)].text = c.diameter;
    form[Id(Control::Combo2)].text = c.pressure;
    calc::CalculationState state;
    std::string words;
    window::Command1Click(form, state, words);
    EXPECT_EQ(form[Id(Control::Label10)].text, c.shown);
    EXPECT_EQ(form[Id(Control::Label10)].fore_color, (conversions::Rgb{0, 128, 128}));
    EXPECT_EQ(form[Id(Control::Label10)].description, c.words);
  }
}

TEST(Command1Click, WarnsForEachEntryInReadingOrder) {
  FakeForm form;
  form[Id(Control::Text1)].text = "10,5";
  form[Id(Control::Text2)].text = "100";
  form[Id(Control::Combo1)].text = "53";
  form[Id(Control::Combo2)].text = "7,5";
  calc::CalculationState state;
  std::string words;
  window::Command1Click(form, state, words);
  const std::size_t flow = words.find("Uyarı: Serbest Hava Debisi 10,5");
  const std::size_t pressure = words.find("Uyarı: Giriş Basıncı 7,5");
  ASSERT_NE(flow, std::string::npos) << words;
  ASSERT_NE(pressure, std::string::npos) << words;
  EXPECT_LT(flow, pressure);
  EXPECT_LT(words.find("bar sınırının üstünde."), flow);
}

// Whatever is picked from the two lists is a plain number to the reader.
TEST(Command1Click, PickedListItemsNeverWarn) {
  FakeForm form;
  window::Form1Load(form);
  calc::CalculationState state;
  std::string words;
  form[Id(Control::Text1)].text = "10";
  form[Id(Control::Text2)].text = "100";
  for (const Control list : {Control::Combo1, Control::Combo2}) {
    const Control other = list == Control::Combo1 ? Control::Combo2 : Control::Combo1;
    form[Id(other)].text = "7";
    for (const std::string& item : form[Id(list)].items) {
      form[Id(list)].text = item;
      window::Command1Click(form, state, words);
      EXPECT_EQ(form[Id(Control::Label10)].description.find("Uyarı"), std::string::npos) << item;
    }
  }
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
