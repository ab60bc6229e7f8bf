#include "runtime/qt/qt_widgets.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <utility>

#include "runtime/qt/qt_geometry.h"

namespace runtime::qt {

LinesWidget::LinesWidget(std::vector<LineDefinition> lines, QWidget* parent)
    : QWidget(parent), lines_(std::move(lines)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(parent->rect());
  lower();  // beneath the container's controls, as lines drawn on it are
}

void LinesWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A cosmetic pen: one device pixel wide, in the window's text colour.
  painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
  for (const LineDefinition& line : lines_) {
    painter.drawLine(TwipsToPoint(line.x1, line.y1), TwipsToPoint(line.x2, line.y2));
  }
}

FrameBox::FrameBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  setFocusPolicy(Qt::NoFocus);
}

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  // An etched border: a dark line with a light one inside and below it.
  const QRect border = rect().adjusted(0, metrics.height() / 2, -2, -2);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(border);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(border.translated(1, 1));
  if (title().isEmpty()) return;
  // The title, on the window's colour, interrupts the top border.
  const int indent = metrics.averageCharWidth();
  const QRect title_rect(indent, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
  painter.fillRect(title_rect, palette().window());
  style()->drawItemText(&painter, title_rect, Qt::AlignCenter, palette(), isEnabled(), title(),
                        QPalette::WindowText);
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAutoDefault(false);
  setDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == 0) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace runtime::qt
