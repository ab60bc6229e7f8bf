// RunForm on Qt 6 Widgets: the application object, the window and its
// event loop.

#include <QApplication>

#include "runtime/qt/qt_form.h"
#include "runtime/run_form.h"
#include "runtime/start_trace.h"

namespace runtime {

int RunForm(int argc, char** argv, const FormDefinition& definition, const FormEvents& events) {
  MarkStart("main");
  QApplication application(argc, argv);
  MarkStart("application");
  if (!definition.desktop_entry.empty()) {
    QGuiApplication::setDesktopFileName(QString::fromUtf8(
        definition.desktop_entry.data(), static_cast<qsizetype>(definition.desktop_entry.size())));
  }
  qt::QtForm form(definition, events);
  form.Start();
  WriteStartTrace();
  return application.exec();
}

}  // namespace runtime
