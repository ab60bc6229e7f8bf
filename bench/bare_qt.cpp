// The baseline: a bare Qt 6 Widgets window with the calculator's controls at
// their places and nothing behind them, for the toolkit's own start cost.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "runtime/start_trace.h"

int main(int argc, char** argv) {
  // The same phases as the calculator's.
  runtime::MarkStart("main");
  QApplication application(argc, argv);
  runtime::MarkStart("application");
  QWidget window;
  window.setWindowTitle("Bare Qt");
  window.setFixedSize(427, 167);
  const struct {
    const char* text;
    int x, y, w, h;
  } labels[] = {{"Serbest Hava Debisi :", 16, 24, 105, 25},
                {"Boru Uzunluğu :", 16, 56, 105, 17},
                {"Boru İç Çapı :", 16, 88, 113, 17},
                {"Giriş Basıncı :", 16, 120, 113, 17},
                {"m3/dk", 192, 32, 41, 17},
                {"m", 192, 64, 33, 17},
                {"mm", 272, 88, 25, 17},
                {"bar (efektif)", 208, 120, 57, 17},
                {"Dremolan", 296, 144, 113, 17}};
  for (const auto& l : labels) (new QLabel(l.text, &window))->setGeometry(l.x, l.y, l.w, l.h);
  (new QLineEdit(&window))->setGeometry(136, 24, 49, 25);
  (new QLineEdit(&window))->setGeometry(136, 56, 49, 25);
  auto* sizes = new QComboBox(&window);
  sizes->setEditable(true);
  sizes->setGeometry(136, 88, 129, 21);
  auto* pressures = new QComboBox(&window);
  pressures->setEditable(true);
  pressures->setGeometry(136, 120, 65, 21);
  auto* frame = new QGroupBox("Basınç Kaybı", &window);
  frame->setGeometry(272, 16, 137, 47);
  (new QLabel("P  =", frame))->setGeometry(24, 15, 25, 17);
  auto* result = new QLabel(frame);
  result->setFrameStyle(QFrame::Box);
  result->setGeometry(48, 16, 49, 20);
  (new QLabel("bar", frame))->setGeometry(104, 16, 25, 17);
  (new QPushButton("Hesapla", &window))->setGeometry(304, 80, 105, 25);
  runtime::MarkStart("form");
  window.show();
  runtime::MarkStart("shown");
  runtime::WriteStartTrace();
  return application.exec();
}
