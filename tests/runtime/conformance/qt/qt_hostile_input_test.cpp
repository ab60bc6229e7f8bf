// Whatever a user types or pastes into an entry, a press of "Hesapla" leaves
// the window working, and the result either shows a "#0.0##" text in the
// colour the table gives, or keeps its text and colour with exactly one
// error reported.

#include <QRegularExpression>
#include <QTest>
#include <string>

#include "qt_window_test.h"

namespace conformance {
namespace {

// What a press gives once the text stands in one entry of the request 10,
// 100, 53, 7 (0.199, dark red): a result in dark cyan ('c') or dark red
// ('r'), or an error that leaves 0.199 ('e').
struct HostileText {
  const char* name;
  std::string text;
  // For the flow, the length, the diameter and the pressure, in that order.
  const char* outcomes;
};

void PrintTo(const HostileText& t, std::ostream* os) { *os << t.name; }

class HostileInputTest : public QtTest, public testing::WithParamInterface<HostileText> {
 protected:
  // Short texts of printable ASCII are typed key by key (the key events of
  // QTest know only ASCII); the others are put in as a paste puts them.
  void Enter(Control entry, const QString& text) {
    QLineEdit* field = driver.EditField(entry);
    field->clear();
    QTest::mouseClick(field, Qt::LeftButton);
    bool typeable = text.size() <= 64;
    for (QChar c : text) typeable = typeable && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (typeable) {
      QTest::keyClicks(field, text);
    } else {
      field->insert(text);
    }
  }
};

TEST_P(HostileInputTest, WindowGoesOnAndShowsAValidResultOrNothingNew) {
  const QString hostile = QString::fromStdString(GetParam().text);
  const QRegularExpression pattern("^-?(0|[1-9][0-9]*)\\.[0-9]{1,3}$");
  const Control entries[] = {Control::Text1, Control::Text2, Control::Combo1, Control::Combo2};
  ASSERT_EQ(std::string(GetParam().outcomes).size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const Control entry = entries[i];
    const char outcome = GetParam().outcomes[i];
    SCOPED_TRACE(driver.Widget(entry)->objectName().toStdString());
    driver.TypeRequest("10", "100", "53", "7");
    driver.PressCalculate();
    ASSERT_EQ(driver.ResultText(), "0.199");
    const std::size_t errors_before = driver.Errors().size();

    Enter(entry, hostile);
    EXPECT_EQ(driver.EditField(entry)->text(), hostile);
    driver.PressCalculate();

    ASSERT_TRUE(driver.IsOpen());
    if (outcome == 'e') {
      EXPECT_EQ(driver.Errors().size(), errors_before + 1);
      EXPECT_EQ(driver.ResultText(), "0.199");
      EXPECT_EQ(driver.ResultColor(), kDarkRedRgb);
      ASSERT_FALSE(driver.Errors().empty());
      EXPECT_FALSE(driver.Errors().back().message.empty());
    } else {
      EXPECT_EQ(driver.Errors().size(), errors_before);
      EXPECT_TRUE(pattern.match(driver.ResultLabel()->text()).hasMatch()) << driver.ResultText();
      EXPECT_EQ(driver.ResultColor(), outcome == 'r' ? kDarkRedRgb : kDarkCyanRgb);
    }
    EXPECT_EQ(driver.Items(Control::Combo1).size(), 14u);
    EXPECT_EQ(driver.Items(Control::Combo2).size(), 27u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileInputTest,
    testing::Values(
        HostileText{"empty", "", "cccc"}, HostileText{"blanks", "   ", "cccc"},
        HostileText{"letters", "abc", "cccc"}, HostileText{"turkish", "çğıİöşüÇĞŞÖÜ", "cccc"},
        HostileText{"ten_thousand_digits", std::string(10000, '9'), "eeee"},
        HostileText{"forty_thousand_digits", std::string(40000, '9'), "eeee"},
        HostileText{"long_fraction", "0." + std::string(9990, '1'), "ccrr"},
        HostileText{"huge", "1e999", "eeee"}, HostileText{"minus_huge", "-1e999", "eeee"},
        HostileText{"beyond_single", "1e39", "eeee"}, HostileText{"minus_five", "-5", "eccc"},
        HostileText{"comma_zero", "0,0", "cccc"}, HostileText{"smallest_single", "1e-45", "ccee"},
        HostileText{"below_single", "1e-46", "cccc"}, HostileText{"infinity_sign", "∞", "cccc"},
        HostileText{"nan", "NaN", "cccc"}, HostileText{"inf", "inf", "cccc"},
        HostileText{"right_to_left", "\u202e123", "cccc"},
        HostileText{"arabic_digits", "١٢٣٫٥", "cccc"}, HostileText{"hebrew", "שלום 5", "cccc"},
        HostileText{"controls", "\x01\x02\x7f\x1b[0m", "cccc"},
        HostileText{"tab_and_digits", "\t5", "ccrr"},
        HostileText{"null_inside",
                    std::string("5\0"
                                "6",
                                3),
                    "ccrr"},
        HostileText{"exponent_only", "e5", "cccc"}, HostileText{"signs", "+-+-5", "cccc"},
        HostileText{"hex", "0x1F", "cccc"}, HostileText{"many_points", "1.2.3.4", "ccrr"},
        HostileText{"minus_zero", "-0", "cccc"}, HostileText{"emoji", "💨5", "cccc"}),
    [](const testing::TestParamInfo<HostileText>& info) { return std::string(info.param.name); });

// Ten thousand presses of the button through the window. Under the
// sanitizer build LeakSanitizer checks at exit that none of it leaked.
TEST_F(QtTest, TenThousandCalculationsThroughTheWindow) {
  driver.TypeRequest("10", "100", "53", "7");
  for (int i = 0; i < 10000; ++i) {
    driver.Edit(Control::Text1)->setText(QString::number(i % 20));
    driver.Combo(Control::Combo2)->setEditText(i % 7 == 0 ? QString("-7") : QString(" 7.5"));
    if (i % 500 == 0) driver.Edit(Control::Text1)->setText("-5");
    driver.Button()->click();
  }
  EXPECT_EQ(driver.ResultText(), "0.608");  // 19, 100, 53, 7.5
  EXPECT_EQ(driver.Errors().size(), 20u);
}

}  // namespace
}  // namespace conformance
