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
    painter.drawLine(TwipsToPoint(line.from.x, line.from.y), TwipsToPoint(line.to.x, line.to.y));
  }
}

BoxLabel::BoxLabel(bool bordered, std::optional<QColor> background, QWidget* parent)
    : QLabel(parent), background_(background) {
  // The frame's width keeps the caption where a framed label puts it; the
  // frame itself is drawn below, in the theme's colour.
  if (bordered) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
  }
}

QRect BoxLabel::textRect() const {
  // Where a framed label lays out its caption: inside the frame and the
  // margin, indented by half an x when no indent is set.
  QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  int indent_pixels = indent();
  if (indent_pixels < 0 && frameWidth() > 0) {
    indent_pixels = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
  }
  if (indent_pixels > 0) {
    if (alignment() & Qt::AlignLeft) rect.setLeft(rect.left() + indent_pixels);
    if (alignment() & Qt::AlignRight) rect.setRight(rect.right() - indent_pixels);
    if (alignment() & Qt::AlignTop) rect.setTop(rect.top() + indent_pixels);
    if (alignment() & Qt::AlignBottom) rect.setBottom(rect.bottom() - indent_pixels);
  }
  return rect;
}

QString BoxLabel::shownText() const {
  const int width = textRect().width();
  const QFontMetrics metrics = fontMetrics();
  if (metrics.horizontalAdvance(text()) <= width) return text();
  return metrics.elidedText(text(), Qt::ElideRight, width);
}

void BoxLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_) painter.fillRect(rect(), *background_);
  if (frameWidth() > 0) {
    painter.setPen(QPen(palette().color(QPalette::Shadow), 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  style()->drawItemText(&painter, textRect(), int(alignment()) | Qt::TextForceLeftToRight,
                        palette(), isEnabled(), shownText(), foregroundRole());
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

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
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
