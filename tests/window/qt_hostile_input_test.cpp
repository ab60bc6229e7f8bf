// Whatever a user types or pastes into an entry, a press of "Hesapla" leaves
// the window working, and the result either shows a "#0.0##" text in the
// colour its value calls for, or keeps its text and colour with exactly one
// error reported.

#include <QRegularExpression>
#include <cstring>
#include <string>

#include "qt_window_fixture.h"
#include "request/grade.h"

namespace window_test {
namespace {

using window::Control;

// The text is a std::string, not a C string, so that it can carry a null character in the middle.
// The name stands for it in test names and output.
struct HostileText {
  const char* name;
  std::string text;
};

// GoogleTest finds this by argument type and prints the short name instead of, say, forty thousand
// digits.
void PrintTo(const HostileText& t, std::ostream* os) { *os << t.name; }

class EntryTest : public QtWindowTest {
 protected:
  // Gives the line edit behind either kind of entry: a combo box keeps its typed text in an inner
  // line edit, and a plain entry is one itself.
  QLineEdit* EditField(Control entry) {
    if (QComboBox* combo = Combo(entry)) return combo->lineEdit();
    return Edit(entry);
  }

  // Short texts of printable ASCII are typed key by key (the key events of
  // QTest know only ASCII); the others are pasted.
  void Enter(Control entry, const QString& text) {
    QLineEdit* field = EditField(entry);
    field->clear();
    QTest::mouseClick(field, Qt::LeftButton);
    bool typeable = text.size() <= 64;
    // One character outside 0x20 to 0x7e settles it for the whole text. "\t5" is therefore
    // inserted, since a typed Tab would move the focus instead of entering a character.
    for (QChar c : text) typeable = typeable && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (typeable) {
      QTest::keyClicks(field, text);
    } else {
      field->insert(text);
    }
  }
};

class HostileInputTest : public EntryTest, public testing::WithParamInterface<HostileText> {};

TEST_P(HostileInputTest, WindowGoesOnAndShowsAValidResultOrNothingNew) {
  const QString hostile = QString::fromStdString(GetParam().text);
  // Accepts "0.199", "-0.2" and "12.0"; refuses a missing or padded whole part, an exponent, and
  // more than three decimals.
  const QRegularExpression pattern("^-?(0|[1-9][0-9]*)\\.[0-9]{1,3}$");
  for (Control entry : {Control::Text1, Control::Text2, Control::Combo1, Control::Combo2}) {
    SCOPED_TRACE(form_->widget(window::Id(entry))->objectName().toStdString());
    // Starts each round from a good request, so only one entry is hostile at a time and the result
    // to be kept on failure is known.
    TypeRequest("10", "100", "53", "7");
    ClickCalculate();
    ASSERT_EQ(Result()->text(), QString("0.199"));
    // Errors add up over the four rounds, so each round compares with its own starting count.
    const std::size_t errors_before = errors_.size();

    Enter(entry, hostile);
    // The field must hold the text uncut. QLineEdit stops at 32767 characters by default, so the
    // forty thousand digits need a higher limit.
    EXPECT_EQ(EditField(entry)->text(), hostile);
    ClickCalculate();

    ASSERT_TRUE(form_->window()->isVisible());
    // Either outcome is accepted for any text; what is checked is that result, colour and error
    // report agree with each other.
    if (errors_.size() == errors_before) {
      EXPECT_TRUE(pattern.match(Result()->text()).hasMatch()) << Result()->text().toStdString();
      // The colour is judged by the unrounded loss: 0.1004 is shown as "0.1" and is still above
      // the limit.
      EXPECT_EQ(ResultColor(),
                state_.PressureLoss > request::kAcceptableLoss ? kDarkRed : kDarkCyan);
    } else {
      EXPECT_EQ(errors_.size(), errors_before + 1);
      EXPECT_EQ(Result()->text(), QString("0.199"));
      EXPECT_EQ(ResultColor(), kDarkRed);
      EXPECT_FALSE(errors_.back().message.empty());
    }
    // No hostile text may end up as a new item in a list.
    EXPECT_EQ(Combo(Control::Combo1)->count(), 14);
    EXPECT_EQ(Combo(Control::Combo2)->count(), 27);
  }
}

// The numbers sit around the range of a single: 1e39 is above its largest value, 1e-45 rounds to
// its smallest and 1e-46 to zero. The text with the null needs its length given, or it would end
// after the 5, and its literal is split so that "\0" and "6" are not read as one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, HostileInputTest,
    testing::Values(HostileText{"empty", ""}, HostileText{"blanks", "   "},
                    HostileText{"letters", "abc"}, HostileText{"turkish", "çğıİöşüÇĞŞÖÜ"},
                    HostileText{"ten_thousand_digits", std::string(10000, '9')},
                    HostileText{"forty_thousand_digits", std::string(40000, '9')},
                    HostileText{"long_fraction", "0." + std::string(9990, '1')},
                    HostileText{"huge", "1e999"}, HostileText{"minus_huge", "-1e999"},
                    HostileText{"beyond_single", "1e39"}, HostileText{"minus_five", "-5"},
                    HostileText{"comma_zero", "0,0"}, HostileText{"smallest_single", "1e-45"},
                    HostileText{"below_single", "1e-46"}, HostileText{"infinity_sign", "∞"},
                    HostileText{"nan", "NaN"}, HostileText{"inf", "inf"},
                    HostileText{"right_to_left", "\u202e123"},
                    HostileText{"arabic_digits", "١٢٣٫٥"}, HostileText{"hebrew", "שלום 5"},
                    HostileText{"controls", "\x01\x02\x7f\x1b[0m"},
                    HostileText{"tab_and_digits", "\t5"},
                    HostileText{"null_inside", std::string("5\0"
                                                           "6",
                                                           3)},
                    HostileText{"exponent_only", "e5"}, HostileText{"signs", "+-+-5"},
                    HostileText{"hex", "0x1F"}, HostileText{"many_points", "1.2.3.4"},
                    HostileText{"minus_zero", "-0"}, HostileText{"emoji", "💨5"}),
    [](const testing::TestParamInfo<HostileText>& info) { return std::string(info.param.name); });

// Ten thousand presses of the button through the window. Under the
// sanitizer build LeakSanitizer checks at exit that none of it leaked.
TEST_F(QtWindowTest, TenThousandCalculationsThroughTheWindow) {
  TypeRequest("10", "100", "53", "7");
  for (int i = 0; i < 10000; ++i) {
    Edit(Control::Text1)->setText(QString::number(i % 20));
    Combo(Control::Combo2)->setEditText(i % 7 == 0 ? QString("-7") : QString(" 7.5"));
    // Replaces the flow set above in every 500th round, 10000 / 500 = 20 failures. The negative
    // pressures in every seventh round are no errors, so the count at the end is exactly 20.
    if (i % 500 == 0) Edit(Control::Text1)->setText("-5");
    Button()->click();
  }
  // The last round is i = 9999: 9999 % 20 = 19 is the flow, and 9999 % 7 = 3 leaves the pressure
  // at 7.5.
  EXPECT_EQ(Result()->text(), QString("0.608"));  // 19, 100, 53, 7.5
  EXPECT_EQ(errors_.size(), 20u);
}

}  // namespace
}  // namespace window_test
