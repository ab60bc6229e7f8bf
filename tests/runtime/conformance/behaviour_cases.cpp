// The live window used as a user uses it, on every backend: requests typed
// and picked by the keyboard, the request table, Enter in the entries and
// on the button, repeated presses, a failed calculation, the focus kept
// through the error box and a switch to another window, and a pasted text
// longer than an edit field's own limit.

#include <cstring>

#include "window_driver.h"

namespace conformance {
namespace {

using Behaviour = WindowCase;

TEST_F(Behaviour, TypicalRequestByKeyboardShowsDarkRedResult) {
  w().Type("10");
  w().Press(Key::Tab);
  w().Type("100");
  w().Press(Key::Tab);

  // Row 9 of the pipe sizes with the arrow keys, the list closed.
  ASSERT_EQ(w().Focus(), Control::Combo1);
  for (int i = 0; i < 9; ++i) w().Press(Key::Down);
  EXPECT_EQ(w().EntryText(Control::Combo1), "53.0  (2\", DN 50)");
  w().Press(Key::Tab);

  // " 7" from the opened list.
  ASSERT_EQ(w().Focus(), Control::Combo2);
  w().Pick(Control::Combo2, 8);
  EXPECT_EQ(w().EntryText(Control::Combo2), " 7");
  w().Press(Key::Tab);

  ASSERT_EQ(w().Focus(), Control::Command1);
  w().Press(Key::Space);
  EXPECT_EQ(w().ResultText(), w().Shown("0.199"));
  EXPECT_EQ(w().ResultColor(), kDarkRedRgb);
  EXPECT_EQ(w().State().InnerDiameter, 53.0f);
  EXPECT_EQ(w().State().InletPressure, 7.0f);
  EXPECT_TRUE(w().Errors().empty());

  // Enter on the focused button presses it too, as on Windows.
  w().TypeInto(Control::Text1, "5");
  w().TypeInto(Control::Text2, "50");
  w().SetFocus(Control::Command1);
  w().Press(Key::Return);
  EXPECT_EQ(w().ResultText(), w().Shown("0.028"));
  EXPECT_EQ(w().ResultColor(), kDarkCyanRgb);
}

TEST_F(Behaviour, ArrowKeysWalkAClosedList) {
  w().SetFocus(Control::Combo2);
  for (int i = 0; i < 9; ++i) w().Press(Key::Down);
  EXPECT_EQ(w().EntryText(Control::Combo2), " 7");
  EXPECT_EQ(w().Selected(Control::Combo2), 8);
}

class Requests : public WindowCase, public testing::WithParamInterface<RequestCase> {};

TEST_P(Requests, ShowsTheGradedLoss) {
  const RequestCase& c = GetParam();
  w().TypeRequest(c);
  w().PressCalculate();
  EXPECT_EQ(w().ResultText(), w().Shown(c.shown));
  EXPECT_EQ(w().ResultColor(), c.color);
  EXPECT_TRUE(w().Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Requests, testing::ValuesIn(kRequestCases));

TEST_F(Behaviour, UntouchedEntriesShowZeroInDarkCyan) {
  w().PressCalculate();
  EXPECT_EQ(w().ResultText(), w().Shown("0.0"));
  EXPECT_EQ(w().ResultColor(), kDarkCyanRgb);
  EXPECT_TRUE(w().Errors().empty());
}

TEST_F(Behaviour, TypedComboTextIsReadAsTyped) {
  // "5" is the start of no item but "53.0  (2…" follows it closely; "1" is
  // the start of several.
  w().TypeInto(Control::Combo1, "5");
  w().TypeInto(Control::Combo2, "1");
  EXPECT_EQ(w().EntryText(Control::Combo1), "5");
  EXPECT_EQ(w().EntryText(Control::Combo2), "1");
  w().TypeInto(Control::Text1, "10");
  w().TypeInto(Control::Text2, "100");
  w().PressCalculate();
  EXPECT_EQ(w().State().InnerDiameter, 5.0f);
  EXPECT_EQ(w().State().InletPressure, 1.0f);
  EXPECT_EQ(w().EntryText(Control::Combo1), "5");
}

TEST_F(Behaviour, EnterInAnEntryPressesNothingAndAddsNoItem) {
  const struct {
    Control entry;
    const char* text;
  } typed[] = {{Control::Text1, "10"},
               {Control::Text2, "100"},
               {Control::Combo1, "53"},
               {Control::Combo2, "7"}};
  for (const auto& t : typed) {
    w().TypeInto(t.entry, t.text);
    w().Press(Key::Return);
    w().Press(Key::Enter);
    EXPECT_EQ(w().EntryText(t.entry), t.text);
  }
  EXPECT_EQ(w().ResultText(), "");
  EXPECT_EQ(w().State().PressureLoss, 0.0f);
  EXPECT_EQ(w().State().FreeAirFlow, 0.0f);
  EXPECT_EQ(w().Items(Control::Combo1).size(), 14u);
  EXPECT_EQ(w().Items(Control::Combo2).size(), 27u);
  EXPECT_TRUE(w().IsOpen());
  EXPECT_TRUE(w().Errors().empty());
}

TEST_F(Behaviour, FailureLeavesTheResultAndReportsOnce) {
  w().TypeRequest("10", "100", "53", "7");
  w().PressCalculate();
  ASSERT_EQ(w().ResultText(), w().Shown("0.199"));

  w().TypeInto(Control::Text1, "-5");
  w().PressCalculate();
  EXPECT_EQ(w().ResultText(), w().Shown("0.199"));
  EXPECT_EQ(w().ResultColor(), kDarkRedRgb);
  ASSERT_EQ(w().Errors().size(), 1u);
  EXPECT_EQ(w().Errors()[0].code, conversions::ErrorCode::InvalidArgument);
  EXPECT_NE(w().Errors()[0].message.find("negatif"), std::string::npos) << w().Errors()[0].message;

  // A loss too large for the display fails the same way, and the window
  // goes on working afterwards.
  w().TypeInto(Control::Text1, "10");
  w().TypeInto(Control::Combo1, "1e-30");
  w().PressCalculate();
  EXPECT_EQ(w().ResultText(), w().Shown("0.199"));
  ASSERT_EQ(w().Errors().size(), 2u);
  EXPECT_EQ(w().Errors()[1].code, conversions::ErrorCode::Overflow);
  EXPECT_NE(w().Errors()[1].message.find("büyük"), std::string::npos) << w().Errors()[1].message;

  w().TypeInto(Control::Combo1, "68.8");
  w().PressCalculate();
  EXPECT_EQ(w().ResultText(), w().Shown("0.054"));
  EXPECT_EQ(w().ResultColor(), kDarkCyanRgb);
  EXPECT_EQ(w().Errors().size(), 2u);
}

// The window's own error box, answered as a user does.
class ErrorBox : public WindowCase {
 protected:
  ErrorBox() : WindowCase(DriverOptions{false, false, true}) {}
};

TEST_F(ErrorBox, GivesTheFocusBackToHesaplaWhereSpaceCalculatesAgain) {
  w().TypeRequest("-5", "100", "53", "7");
  w().SetFocus(Control::Command1);
  w().Press(Key::Space);
  ASSERT_EQ(w().ErrorBoxesAnswered(), 1);
  EXPECT_EQ(w().Focus(), Control::Command1);
  w().Press(Key::Space);
  EXPECT_EQ(w().ErrorBoxesAnswered(), 2);
  EXPECT_EQ(w().Focus(), Control::Command1);
}

TEST_F(Behaviour, SwitchingToAnotherWindowAndBackKeepsTheFocus) {
  w().SetFocus(Control::Combo2);
  w().SwitchAwayAndBack();
  EXPECT_EQ(w().Focus(), Control::Combo2);
}

TEST_F(Behaviour, PressingAgainGivesTheSameTextAndColour) {
  w().TypeRequest("3", "30", "16", "6");
  w().PressCalculate();
  EXPECT_EQ(w().ResultText(), w().Shown("2.989"));
  EXPECT_EQ(w().ResultColor(), kDarkRedRgb);
  w().PressCalculate();
  w().SetFocus(Control::Command1);
  w().Press(Key::Space);
  EXPECT_EQ(w().ResultText(), w().Shown("2.989"));
  EXPECT_EQ(w().ResultColor(), kDarkRedRgb);
}

TEST_F(Behaviour, PickingAnItemFillsTheEditField) {
  w().Pick(Control::Combo1, 9);
  EXPECT_EQ(w().EntryText(Control::Combo1), "68.8  (2 1/2\", DN 65)");
  w().TypeInto(Control::Text1, "10");
  w().TypeInto(Control::Text2, "100");
  w().TypeInto(Control::Combo2, "7");
  w().PressCalculate();
  EXPECT_EQ(w().ResultText(), w().Shown("0.054"));
}

// A pasted text longer than an edit field's own limit (a line edit's 32,767
// characters, under Wine 30,000) is kept whole and read whole: its number is
// at the very end, after zeros, so a cut text would read as 0 and show 0.0.
TEST_F(Behaviour, APastedTextOfFortyThousandCharactersIsReadWhole) {
  struct LongPaste {
    Control entry;
    const char* number;
    const char* shown;
    conversions::Rgb color;
  };
  const LongPaste pastes[] = {
      {Control::Text1, "05", "0.055", kDarkCyanRgb},
      {Control::Text2, "0200", "0.397", kDarkRedRgb},
      {Control::Combo1, "068.8", "0.054", kDarkCyanRgb},
      {Control::Combo2, "05", "0.278", kDarkRedRgb},
  };
  for (const LongPaste& paste : pastes) {
    SCOPED_TRACE(window::Form1Definition().controls[window::Id(paste.entry).index].name);
    w().TypeRequest("10", "100", "53", "7");
    const std::string pasted = std::string(40000 - std::strlen(paste.number), '0') + paste.number;
    w().Paste(paste.entry, pasted);
    ASSERT_EQ(w().EntryText(paste.entry).size(), 40000u);
    EXPECT_EQ(w().EntryText(paste.entry), pasted);
    EXPECT_EQ(w().Form().Text(window::Id(paste.entry)), pasted);
    w().PressCalculate();
    EXPECT_EQ(w().ResultText(), w().Shown(paste.shown));
    EXPECT_EQ(w().ResultColor(), paste.color);
  }
  EXPECT_TRUE(w().Errors().empty());
}

}  // namespace
}  // namespace conformance
