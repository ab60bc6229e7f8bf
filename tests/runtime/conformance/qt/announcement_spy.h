#pragma once

// What the Qt backend announced, as the accessibility events that carry it:
// the words of one event, or none when the event announces nothing. The
// route differs with the Qt version, as the backend's does; CMake picks the
// matching file.

#include <QAccessibleEvent>
#include <QString>
#include <optional>

namespace window_test {

std::optional<QString> AnnouncedWords(QAccessibleEvent* event);

}  // namespace window_test
