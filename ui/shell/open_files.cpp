// Opening named graph files, from the command line or handed over by a later start: each in a
// work window of its own, as many as the ten windows allow.
#include <QStringList>

#include "ui/shell/main_form.h"
#include "ui/shell/shell_texts.h"
#include "ui/work/work_form.h"

namespace {

constexpr int MaxWindows = 10;
// The files left out are named in the message up to this many.
constexpr int NamesShown = 5;

QString LeftOutText(const QStringList& files) {
  QStringList lines = {ShellText(ShellTexts::TooManyFiles).arg(files.size())};
  lines << files.mid(0, NamesShown);
  if (files.size() > NamesShown) {
    lines << ShellText(ShellTexts::MoreFiles).arg(files.size() - NamesShown);
  }
  return lines.join(QChar('\n'));
}

}  // namespace

void TMainForm::OpenFiles(const QStringList& files, bool atStart) {
  if (files.isEmpty()) {
    if (!atStart) {
      NewClick();
      if (CurrentWindow != nullptr && IsWindowUsed(CurrentWindow->Tag())) {
        Form2WinUpClick(CurrentWindow->Tag());
      }
    }
    return;
  }
  for (int i = 0; i < files.size(); ++i) {
    const bool intoWindowOne = atStart && i == 0 && IsWindowUsed(1);
    if (!intoWindowOne && WindowCount() >= MaxWindows) {
      DesktopServices.Message(nullptr, MessageIcon::Warning, QString(), LeftOutText(files.mid(i)),
                              MessageButtons::Ok);
      return;
    }
    if (!intoWindowOne) {
      NewClick();
    }
    TWorkForm* window = intoWindowOne ? Window(1) : CurrentWindow;
    if (window->LoadFile(files[i])) {
      Form2WinUpClick(window->Tag());
    } else if (!intoWindowOne && WindowCount() > 1) {
      // The load has said why; the window made for the file goes again.
      window->close();
    }
  }
}
