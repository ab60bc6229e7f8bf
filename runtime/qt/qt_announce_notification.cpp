// Announcer where Qt has no announcement of its own (before 6.8): the words
// become the accessible name of a notification that is hidden and shown
// anew, and a screen reader speaks a notification when it appears. A
// label's name change would not do: Qt sends it without the new text and
// screen readers pass over name changes of labels.

#include "runtime/qt/qt_accessible.h"

namespace runtime::qt {

void Announcer::Announce(const QString& words) {
  if (notification_ == nullptr) notification_ = new NotificationWidget(window_);
  notification_->hide();
  notification_->setAccessibleName(words);
  notification_->show();
}

}  // namespace runtime::qt
