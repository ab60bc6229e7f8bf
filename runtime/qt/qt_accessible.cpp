/*
 * Gives the two widget classes their accessible roles through a factory that Qt asks for an
 * object's interface.
 */
#include "runtime/qt/qt_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace runtime::qt {
namespace {

QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
  if (auto* window = dynamic_cast<FormWindow*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  if (auto* notification = dynamic_cast<NotificationWidget*>(object)) {
    return new QAccessibleWidget(notification, QAccessible::Notification);
  }
  // Null leaves the object to Qt's other factories, so ordinary widgets keep their usual roles.
  return nullptr;
}

}  // namespace

NotificationWidget::NotificationWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
}

void InstallAccessibleRoles() {
  // The static is initialized once per process, so the factory is installed once however many
  // forms are made.
  static const bool installed = [] {
    QAccessible::installFactory(RoleFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace runtime::qt
