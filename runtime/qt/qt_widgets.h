#pragma once

// The widgets the Qt backend needs beyond Qt's own: a transparent layer that
// draws a container's lines, a frame drawn as on the classic form, and a
// command button that Enter presses only while it has the focus.

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <optional>
#include <vector>

#include "runtime/form_definition.h"

namespace runtime::qt {

class LinesWidget final : public QWidget {
 public:
  // Covers parent whole and draws lines in its coordinates.
  LinesWidget(std::vector<LineDefinition> lines, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<LineDefinition> lines_;
};

// A label with a box of its own: where the definition asks for one, a fixed
// single border in the theme's frame colour, never in the text's, and a fixed
// background that keeps the text readable in any colour scheme. A caption
// too wide for the box is shown elided, so that the box never shows a cut-off
// number that reads as another; text() stays whole.
class BoxLabel final : public QLabel {
 public:
  BoxLabel(bool bordered, std::optional<QColor> background, QWidget* parent);

  // The caption as the box draws it: whole, or elided with "…".
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect textRect() const;

  std::optional<QColor> background_;
};

// A group frame whose border runs through the middle of its title, as on the
// classic form, so the controls placed near its top stand inside the border.
// Qt's own styles put the whole title above the border instead.
class FrameBox final : public QGroupBox {
 public:
  FrameBox(const QString& title, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Never a default button: Enter in an entry presses nothing. Space and,
// as on Windows, Enter press it when it has the focus.
class CommandButton final : public QPushButton {
 public:
  CommandButton(const QString& caption, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace runtime::qt
