// Program start.
#include <QApplication>

#include "ui/application_setup.h"
#include "ui/desktop.h"
#include "ui/shell/main_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SetUpApplication(app);
  // Declared before mainForm so that it outlives it: locals are destroyed in reverse order.
  QtDesktop desktop;
  TMainForm mainForm(desktop);
  return app.exec();
}
