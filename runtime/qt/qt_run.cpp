// RunForm on Qt 6 Widgets: the application object, the window and its
// event loop.

#include <QApplication>

#include "runtime/qt/qt_form.h"
#include "runtime/run_form.h"

namespace runtime {

int RunForm(int argc, char** argv, const FormDefinition& definition, const FormEvents& events) {
  QApplication application(argc, argv);
  qt::QtForm form(definition, events);
  form.Start();
  return application.exec();
}

}  // namespace runtime
