// Program start.
#include <QApplication>

#include "ui/desktop.h"
#include "ui/shell/main_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QtDesktop desktop;
  TMainForm mainForm(desktop);
  return app.exec();
}
