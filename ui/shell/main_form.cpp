// The shell. (Being written.)
#include "ui/shell/main_form.h"

#include <QCloseEvent>

#include "ui/work/work_form.h"

namespace ShellTexts {
const char* const ApplicationTitle = "Дугомер от команды разработчиков Дугомера";
const char* const TrayTip = "Дугомер от\rкоманды разработчиков Дугомера\rВерсия 1.8";
const char* const AboutText = "Дугомер 1.5";
}  // namespace ShellTexts

TMainForm::TMainForm(Desktop& desktop, bool) : QWidget(nullptr), DesktopServices(desktop) {
  NewClick();
}
TMainForm::~TMainForm() = default;
void TMainForm::Timer1Timer() {}
void TMainForm::AddTrayIcon() {}
void TMainForm::RemoveTrayIcon() {}
void TMainForm::TrayDoubleClick() {}
void TMainForm::TrayRightClick() {}
void TMainForm::NewClick() {
  const int n = LowestFreeNumber();
  if (n > 10)
    return;
  auto* window = new TWorkForm(this, DesktopServices, n);
  WindowUsed[n] = true;
  WindowRegistry.Windows[n] = window;
  ++WindowRegistry.Count;
  CurrentWindow = window;
}
int TMainForm::LowestFreeNumber() const {
  for (int n = 1; n <= 10; ++n) {
    if (!WindowUsed[n])
      return n;
  }
  return 11;
}
void TMainForm::WindowClosed(int) {}
void TMainForm::Form2WinUpClick(int) {}
void TMainForm::AboutClick() {}
void TMainForm::ExiterClick() {}
void TMainForm::CloseProgram() {}
bool TMainForm::FormCloseQuery() {
  return true;
}
void TMainForm::ShowHelp() {}
void TMainForm::closeEvent(QCloseEvent* event) {
  event->accept();
}
