// What the Qt window adds to the shared accessibility cases, through Qt's
// accessibility events and interfaces: the words announced are the
// result's description, the announcement neither drawn nor in the way, a
// comma after a number named in the words, the window role with the
// caption, and each entry's unit as its description.

#include <QAccessible>
#include <QImage>
#include <QTest>

#include <vector>

#include "qt_window_test.h"
#include "tests/window/request_cases.h"

namespace conformance {
namespace {

class AccessibilityTest : public QtTest {
 protected:
  AccessibilityTest() : QtTest(DriverOptions{false, true}) {}
  const std::vector<QString>& announced() const { return driver.AnnouncedWords(); }
  static QString Text(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QString("(none)") : accessible->text(kind);
  }
};

// Above and within the limit, then the same press again: each is announced
// with the words the result's description holds, and the focus stays on the
// button.
TEST_F(AccessibilityTest, EveryPressAnnouncesTheGradeWords) {
  const RequestCase& above = kRequestCases[0];
  const RequestCase& within = kRequestCases[1];
  ASSERT_EQ(above.color, kDarkRedRgb);
  ASSERT_EQ(within.color, kDarkCyanRgb);
  std::vector<QString> expected;
  for (const RequestCase* c : {&above, &within}) {
    driver.TypeRequest(*c);
    driver.Button()->setFocus();
    for (int press = 0; press < 2; ++press) {
      QTest::keyClick(driver.Button(), Qt::Key_Space);
      expected.push_back(driver.ResultLabel()->accessibleDescription());
      EXPECT_EQ(QApplication::focusWidget(), driver.Button());
    }
  }
  EXPECT_EQ(announced(), expected);
  EXPECT_TRUE(expected[0].contains("0.199 bar: çok yüksek")) << expected[0].toStdString();
  EXPECT_TRUE(expected[2].contains("0.054 bar: kabul edilebilir")) << expected[2].toStdString();
  EXPECT_TRUE(driver.Errors().empty());
}

// Nothing is announced before the first calculation, and nothing that
// announces draws or takes a click.
TEST_F(AccessibilityTest, TheAnnouncementIsNeitherSeenNorInTheWay) {
  EXPECT_TRUE(announced().empty());
  const QImage before = driver.form().window()->grab().toImage();
  QTest::keyClick(driver.Button(), Qt::Key_Space);
  ASSERT_EQ(announced().size(), 1u);
  // The result put back as it was: the window looks as before.
  driver.ResultLabel()->setText("");
  driver.ResultLabel()->setPalette(QPalette());
  EXPECT_TRUE(driver.form().window()->grab().toImage() == before);
  EXPECT_EQ(driver.form().window()->childAt(0, 0), nullptr);
}

// A comma typed for a decimal point is named in the words, for each entry,
// in the tool tip, the description and the announcement alike; the number
// shown and its colour are those of the text as read.
TEST_F(AccessibilityTest, ACommaAfterANumberIsNamedAndChangesNothingShown) {
  driver.TypeRequest("10", "100", "53", "7");
  driver.PressCalculate();
  const QString shown = driver.ResultLabel()->text();
  const conversions::Rgb color = driver.ResultColor();
  driver.TypeRequest("10,5", "100,0", "53,0", "7,5");
  driver.PressCalculate();
  EXPECT_EQ(driver.ResultLabel()->text(), shown);
  EXPECT_EQ(driver.ResultColor(), color);
  const QString words = driver.ResultLabel()->accessibleDescription();
  for (const char* warning : {"Uyarı: Serbest Hava Debisi 10,5 yazıldı, 10 olarak okundu;",
                              "Uyarı: Boru Uzunluğu 100,0 yazıldı, 100 olarak okundu;",
                              "Uyarı: Boru İç Çapı 53,0 yazıldı, 53 olarak okundu;",
                              "Uyarı: Giriş Basıncı 7,5 yazıldı, 7 olarak okundu;"}) {
    EXPECT_TRUE(words.contains(warning)) << warning << " in " << words.toStdString();
  }
  EXPECT_EQ(driver.ResultLabel()->toolTip(), words);
  ASSERT_EQ(announced().size(), 2u);
  EXPECT_EQ(announced()[1], words);
}

// Items picked from the lists with the keyboard give no warning.
TEST_F(AccessibilityTest, PickedListItemsGiveNoWarning) {
  driver.TypeRequest("10", "100", "", "");
  for (const Control list : {Control::Combo1, Control::Combo2}) {
    driver.Widget(list)->setFocus();
    for (int i = 0; i < 9; ++i) QTest::keyClick(driver.Widget(list), Qt::Key_Down);
  }
  ASSERT_EQ(driver.Combo(Control::Combo1)->currentText(), QString("53.0  (2\", DN 50)"));
  ASSERT_EQ(driver.Combo(Control::Combo2)->currentText(), QString(" 7"));
  driver.PressCalculate();
  ASSERT_EQ(announced().size(), 1u);
  EXPECT_FALSE(announced()[0].contains("Uyarı")) << announced()[0].toStdString();
}

TEST_F(AccessibilityTest, TheWindowIsAWindowNamedByItsCaption) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(driver.form().window());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), QString("Dremolan"));
}

// Each entry is told by its caption, with its unit as its description.
TEST_F(AccessibilityTest, EachEntryHasItsCaptionAndItsUnit) {
  struct Row {
    Control entry;
    const char* name;
    const char* unit;
  };
  const Row rows[] = {{Control::Text1, "Serbest Hava Debisi :", "m3/dk"},
                      {Control::Text2, "Boru Uzunluğu :", "m"},
                      {Control::Combo1, "Boru İç Çapı :", "mm"},
                      {Control::Combo2, "Giriş Basıncı :", "bar (efektif)"}};
  for (const Row& row : rows) {
    EXPECT_EQ(Text(driver.Widget(row.entry), QAccessible::Name), QString(row.name)) << row.name;
    EXPECT_EQ(Text(driver.Widget(row.entry), QAccessible::Description), QString(row.unit))
        << row.name;
  }
}

}  // namespace
}  // namespace conformance
