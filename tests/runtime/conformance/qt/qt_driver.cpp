#include "qt_driver.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <cmath>

#include "announcement_spy.h"
#include "runtime/qt/qt_widgets.h"
#include "window/form1.h"

namespace conformance {
namespace {

// A dark scheme as a platform theme hands it to the application.
QPalette DarkPalette() {
  QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  return dark;
}

// Every announcement made while a driver listens. Qt hands accessibility
// events to the update handler only while accessibility is active, as it is
// when a screen reader runs.
std::vector<QString> g_announced;
QAccessible::UpdateHandler g_previous_handler = nullptr;

void CollectAnnouncements(QAccessibleEvent* event) {
  if (std::optional<QString> words = window_test::AnnouncedWords(event)) {
    g_announced.push_back(*words);
  }
}

QPlatformAccessibility* Accessibility() {
  return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

Qt::Key QtKey(Key key) {
  switch (key) {
    case Key::Tab:
      return Qt::Key_Tab;
    case Key::BackTab:
      return Qt::Key_Backtab;
    case Key::Down:
      return Qt::Key_Down;
    case Key::Return:
      return Qt::Key_Return;
    case Key::Enter:
      return Qt::Key_Enter;
    case Key::Space:
      return Qt::Key_Space;
    case Key::F4:
      return Qt::Key_F4;
  }
  return Qt::Key_unknown;
}

conversions::Rgb ToRgb(QColor color) {
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

}  // namespace

QtDriver::QtDriver(const DriverOptions& options) : options_(options) {
  if (options_.dark_theme) {
    saved_palette_ = QApplication::palette();
    QApplication::setPalette(DarkPalette());
  }
  if (options_.hear_announcements) {
    Accessibility()->setActive(true);
    g_previous_handler = QAccessible::installUpdateHandler(CollectAnnouncements);
    g_announced.clear();
  }
  runtime::ErrorReporter collect;
  if (options_.show_error_boxes) {
    // The box's own event loop runs the timer; Enter presses its button.
    QObject::connect(&box_answerer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      ++boxes_answered_;
      QTest::keyClick(box, Qt::Key_Enter);
    });
    box_answerer_.start(10);
  } else {
    collect = [this](const runtime::UncaughtError& error) { errors_.push_back(error); };
  }
  form_ = std::make_unique<runtime::qt::QtForm>(window::Form1Definition(),
                                                window::Form1Events(state_), collect);
  form_->Start();
  if (!QTest::qWaitForWindowActive(form_->window())) ADD_FAILURE() << "the window is not active";
}

QtDriver::~QtDriver() {
  form_.reset();
  if (options_.hear_announcements) {
    QAccessible::installUpdateHandler(g_previous_handler);
    Accessibility()->setActive(false);
  }
  if (options_.dark_theme) QApplication::setPalette(saved_palette_);
}

QLineEdit* QtDriver::EditField(Control control) const {
  if (QComboBox* combo = Combo(control)) return combo->lineEdit();
  return Edit(control);
}

const std::vector<QString>& QtDriver::AnnouncedWords() const { return g_announced; }

std::string QtDriver::Title() { return form_->window()->windowTitle().toStdString(); }

bool QtDriver::IsOpen() { return form_->window()->isVisible(); }

int QtDriver::Dpi() {
  return static_cast<int>(std::lround(96 * form_->window()->devicePixelRatioF()));
}

Rect QtDriver::ClientSize() { return {0, 0, form_->window()->width(), form_->window()->height()}; }

Rect QtDriver::RectOf(Control control) {
  QWidget* widget = Widget(control);
  const QPoint origin = widget->mapTo(form_->window(), QPoint(0, 0));
  return {origin.x(), origin.y(), widget->width(), widget->height()};
}

bool QtDriver::IsVisible(Control control) { return Widget(control)->isVisible(); }

std::string QtDriver::Caption(Control control) {
  QWidget* widget = Widget(control);
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title().toStdString();
  if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text().toStdString();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText().toStdString();
  return {};
}

int QtDriver::FontHeight(Control control) { return QFontInfo(Widget(control)->font()).pixelSize(); }

bool QtDriver::IsBold(Control control) { return QFontInfo(Widget(control)->font()).bold(); }

bool QtDriver::HasBorder(Control control) {
  auto* frame = qobject_cast<QFrame*>(Widget(control));
  return frame != nullptr && frame->frameShape() == QFrame::Box;
}

bool QtDriver::IsDefaultButton(Control control) {
  auto* button = qobject_cast<QPushButton*>(Widget(control));
  return button != nullptr && button->isDefault();
}

std::vector<std::string> QtDriver::Items(Control list) {
  std::vector<std::string> items;
  for (int i = 0; i < Combo(list)->count(); ++i) {
    items.push_back(Combo(list)->itemText(i).toStdString());
  }
  return items;
}

int QtDriver::Selected(Control list) { return Combo(list)->currentIndex(); }

std::string QtDriver::EntryText(Control entry) { return EditField(entry)->text().toStdString(); }

std::optional<Control> QtDriver::Focus() {
  QWidget* focus = QApplication::focusWidget();
  for (std::size_t i = 0; i < static_cast<std::size_t>(Control::Count); ++i) {
    QWidget* widget = Widget(Control(i));
    if (focus != nullptr && (widget == focus || widget->isAncestorOf(focus))) return Control(i);
  }
  return std::nullopt;
}

std::string QtDriver::ToolTip(Control control) { return Widget(control)->toolTip().toStdString(); }

std::string QtDriver::DrawnText(Control label) {
  return static_cast<runtime::qt::BoxLabel*>(Widget(label))->shownText().toStdString();
}

conversions::Rgb QtDriver::ForeColor(Control label) {
  return ToRgb(Widget(label)->palette().color(QPalette::WindowText));
}

Image QtDriver::Grab(Control control) {
  QCoreApplication::processEvents();
  QWidget* widget = Widget(control);
  const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  Image grab{
      image.width(), image.height(), static_cast<int>(std::ceil(widget->devicePixelRatioF())), {}};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) grab.pixels.push_back(ToRgb(image.pixelColor(x, y)));
  }
  return grab;
}

int QtDriver::Announcements() { return static_cast<int>(g_announced.size()); }

int QtDriver::ErrorBoxesAnswered() {
  if (!options_.show_error_boxes) ADD_FAILURE() << "error boxes are not shown";
  return boxes_answered_;
}

void QtDriver::SwitchAwayAndBack() {
  QWidget other;
  other.resize(200, 100);
  other.show();
  other.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
  form_->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(form_->window()));
}

void QtDriver::TypeInto(Control entry, const std::string& text) {
  QTest::mouseClick(EditField(entry), Qt::LeftButton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  if (text.empty()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  Type(text);
}

void QtDriver::Type(const std::string& text) {
  QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
}

void QtDriver::Paste(Control entry, const std::string& text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
  QTest::mouseClick(EditField(entry), Qt::LeftButton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
}

void QtDriver::Press(Key key) {
  const int boxes = boxes_answered_;
  QTest::keyClick(QApplication::focusWidget(), QtKey(key));
  // An error box answered: the window active again, as the user sees it.
  if (boxes_answered_ != boxes && !QTest::qWaitForWindowActive(form_->window())) {
    ADD_FAILURE() << "the window is not active after the error box";
  }
}

void QtDriver::Click(Control control) {
  QWidget* target = Widget(control);
  if (QLineEdit* field = EditField(control)) target = field;
  QTest::mouseClick(target, Qt::LeftButton);
}

void QtDriver::SetFocus(Control control) { Widget(control)->setFocus(); }

void QtDriver::Pick(Control list, int index) {
  SetFocus(list);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
  QAbstractItemView* view = Combo(list)->view();
  if (!QTest::qWaitForWindowExposed(view->window())) ADD_FAILURE() << "the list did not open";
  // The opened list starts on its first item.
  for (int i = 0; i < index; ++i) QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Enter);
}

std::unique_ptr<WindowDriver> MakeDriver(const DriverOptions& options) {
  return std::make_unique<QtDriver>(options);
}

}  // namespace conformance
