// The window as assistive technology meets it, through Qt's accessibility
// events and interfaces: the grade words announced after every successful
// press and after none that fails, the focus left on the button, the window
// role with the caption, and each entry's unit as its description.

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

#include "announcement_spy.h"
#include "request_cases.h"
#include "window_fixture.h"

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

class AccessibilityTest : public WindowTest {
 protected:
  void SetUp() override {
    Accessibility()->setActive(true);
    previous_ = QAccessible::installUpdateHandler(CollectAnnouncements);
    g_announced.clear();
    WindowTest::SetUp();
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
