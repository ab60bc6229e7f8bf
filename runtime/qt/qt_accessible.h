#pragma once

// What assistive technology learns of the Qt backend's own widgets beyond
// what Qt tells by itself: the form's top-level widget is a window (a
// frame), so that a screen reader's title command reads its caption, and a
// notification carries words to be spoken without taking the focus.

#include <QString>
#include <QWidget>

namespace runtime::qt {

// The form's top-level widget.
class FormWindow final : public QWidget {
 public:
  FormWindow() = default;
};

// An invisible, 1x1 widget with the notification role and the words as its
// accessible name. It draws nothing and takes neither clicks nor the focus.
class NotificationWidget final : public QWidget {
 public:
  explicit NotificationWidget(QWidget* parent);
};

// Tells Qt the roles of the widgets above; once per process, before any of
// them is asked for.
void InstallAccessibleRoles();

// Hands words to assistive technology for one window, by the route that the
// Qt version built against offers.
class Announcer {
 public:
  explicit Announcer(QWidget* window) : window_(window) {}
  void Announce(const QString& words);

 private:
  QWidget* window_;
  NotificationWidget* notification_ = nullptr;  // owned by window_, made on first use
};

}  // namespace runtime::qt
