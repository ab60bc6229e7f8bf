// Announcer on Qt 6.8 and later, which hands an announcement to the
// platform's accessibility bridge itself: a polite one, from the window.

#include <QAccessible>
#include <QAccessibleAnnouncementEvent>

#include "runtime/qt/qt_accessible.h"

namespace runtime::qt {

void Announcer::Announce(const QString& words) {
  QAccessibleAnnouncementEvent event(window_, words);
  event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&event);
}

}  // namespace runtime::qt
