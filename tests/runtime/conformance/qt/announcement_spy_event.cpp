// Qt 6.8 and later: an announcement event, polite.

#include <QAccessibleAnnouncementEvent>

#include "announcement_spy.h"

namespace window_test {

std::optional<QString> AnnouncedWords(QAccessibleEvent* event) {
  if (event->type() != QAccessible::Announcement) return std::nullopt;
  auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
  if (announcement->politeness() != QAccessible::AnnouncementPoliteness::Polite) {
    return QString("(not polite) ") + announcement->message();
  }
  return announcement->message();
}

}  // namespace window_test
