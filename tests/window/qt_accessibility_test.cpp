// The window as assistive technology meets it, through Qt's accessibility
// events and interfaces: the grade words announced after every successful
// press and after none that fails, the focus left on the button, a comma
// after a number named in the words, the window role with the caption, and
// each entry's unit as its description.

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>

#include <vector>

#include "announcement_spy.h"
#include "qt_window_fixture.h"
#include "request_cases.h"

namespace window_test {
namespace {

using window::Control;

// Every announcement made while the test runs. Qt hands accessibility
// events to the update handler only while accessibility is active, as it is
// when a screen reader runs.
std::vector<QString> g_announced;

void CollectAnnouncements(QAccessibleEvent* event) {
  if (std::optional<QString> words = AnnouncedWords(event)) g_announced.push_back(*words);
}

class AccessibilityTest : public QtWindowTest {
 protected:
  void SetUp() override {
    Accessibility()->setActive(true);
    previous_ = QAccessible::installUpdateHandler(CollectAnnouncements);
    g_announced.clear();
    QtWindowTest::SetUp();
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(previous_);
    Accessibility()->setActive(false);
  }

  static QPlatformAccessibility* Accessibility() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
  }
  static QString Text(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QString("(none)") : accessible->text(kind);
  }

  QAccessible::UpdateHandler previous_ = nullptr;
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
    TypeRequest(c->flow, c->length, c->diameter, c->pressure);
    Button()->setFocus();
    for (int press = 0; press < 2; ++press) {
      QTest::keyClick(Button(), Qt::Key_Space);
      expected.push_back(Result()->accessibleDescription());
      EXPECT_EQ(QApplication::focusWidget(), Button());
    }
  }
  EXPECT_EQ(g_announced, expected);
  EXPECT_TRUE(expected[0].contains("0.199 bar: çok yüksek")) << expected[0].toStdString();
  EXPECT_TRUE(expected[2].contains("0.054 bar: kabul edilebilir")) << expected[2].toStdString();
  EXPECT_TRUE(errors_.empty());
}

// A failed press announces nothing of its own: its error box speaks.
TEST_F(AccessibilityTest, AFailedPressAnnouncesNothing) {
  TypeRequest("10", "100", "53", "7");
  ClickCalculate();
  ASSERT_EQ(g_announced.size(), 1u);
  Edit(Control::Text1)->setText("-5");
  ClickCalculate();
  Edit(Control::Text1)->setText("10");
  Combo(Control::Combo1)->setEditText("1e-30");
  ClickCalculate();
  EXPECT_EQ(errors_.size(), 2u);
  EXPECT_EQ(g_announced.size(), 1u);
}

// Nothing is announced before the first calculation, and nothing that
// announces draws or takes a click.
TEST_F(AccessibilityTest, TheAnnouncementIsNeitherSeenNorInTheWay) {
  EXPECT_TRUE(g_announced.empty());
  const QImage before = form_->window()->grab().toImage();
  QTest::keyClick(Button(), Qt::Key_Space);
  ASSERT_EQ(g_announced.size(), 1u);
  // The result put back as it was: the window looks as before.
  Result()->setText("");
  Result()->setPalette(QPalette());
  EXPECT_TRUE(form_->window()->grab().toImage() == before);
  EXPECT_EQ(form_->window()->childAt(0, 0), nullptr);
}

// A comma typed for a decimal point is named in the words, for each entry,
// in the tool tip, the description and the announcement alike; the number
// shown and its colour are those of the text as read.
TEST_F(AccessibilityTest, ACommaAfterANumberIsNamedAndChangesNothingShown) {
  TypeRequest("10", "100", "53", "7");
  ClickCalculate();
  const QString shown = Result()->text();
  const QColor color = ResultColor();
  TypeRequest("10,5", "100,0", "53,0", "7,5");
  ClickCalculate();
  EXPECT_EQ(Result()->text(), shown);
  EXPECT_EQ(ResultColor(), color);
  const QString words = Result()->accessibleDescription();
  for (const char* warning : {"Uyarı: Serbest Hava Debisi 10,5 yazıldı, 10 olarak okundu;",
                              "Uyarı: Boru Uzunluğu 100,0 yazıldı, 100 olarak okundu;",
                              "Uyarı: Boru İç Çapı 53,0 yazıldı, 53 olarak okundu;",
                              "Uyarı: Giriş Basıncı 7,5 yazıldı, 7 olarak okundu;"}) {
    EXPECT_TRUE(words.contains(warning)) << warning << " in " << words.toStdString();
  }
  EXPECT_EQ(Result()->toolTip(), words);
  ASSERT_EQ(g_announced.size(), 2u);
  EXPECT_EQ(g_announced[1], words);
}

// Items picked from the lists with the keyboard give no warning.
TEST_F(AccessibilityTest, PickedListItemsGiveNoWarning) {
  TypeRequest("10", "100", "", "");
  for (const Control list : {Control::Combo1, Control::Combo2}) {
    Widget(list)->setFocus();
    for (int i = 0; i < 9; ++i) QTest::keyClick(Widget(list), Qt::Key_Down);
  }
  ASSERT_EQ(Combo(Control::Combo1)->currentText(), QString("53.0  (2\", DN 50)"));
  ASSERT_EQ(Combo(Control::Combo2)->currentText(), QString(" 7"));
  ClickCalculate();
  ASSERT_EQ(g_announced.size(), 1u);
  EXPECT_FALSE(g_announced[0].contains("Uyarı")) << g_announced[0].toStdString();
}

TEST_F(AccessibilityTest, TheWindowIsAWindowNamedByItsCaption) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_->window());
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
    EXPECT_EQ(Text(Widget(row.entry), QAccessible::Name), QString(row.name)) << row.name;
    EXPECT_EQ(Text(Widget(row.entry), QAccessible::Description), QString(row.unit)) << row.name;
  }
}

}  // namespace
}  // namespace window_test
