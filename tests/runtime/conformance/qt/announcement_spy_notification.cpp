// Before Qt 6.8: a notification shown, its name the words.

#include "announcement_spy.h"

namespace window_test {

std::optional<QString> AnnouncedWords(QAccessibleEvent* event) {
  if (event->type() != QAccessible::ObjectShow) return std::nullopt;
  QAccessibleInterface* shown = event->accessibleInterface();
  if (shown == nullptr || shown->role() != QAccessible::Notification) return std::nullopt;
  return shown->text(QAccessible::Name);
}

}  // namespace window_test
