// Program start: the command line and the language, what needs no display, then one program per
// desktop, then the shell.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "ui/desktop/desktop.h"
#include "ui/files/file_names.h"
#include "ui/settings/program_settings.h"
#include "ui/shell/command_line.h"
#include "ui/shell/main_form.h"
#include "ui/shell/single_instance.h"
#include "ui/startup/application_setup.h"
#include "ui/startup/display_check.h"

namespace {

constexpr int ExitNoDisplay = 1;
constexpr int ExitBadCommandLine = 2;

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    // File names are bytes: a name that is not UTF-8 still names its file.
    arguments << DecodeFileName(QByteArray(argv[i]));
  }
  CommandLine command = ParseCommandLine(arguments);
  const Language language = command.Lang.value_or(ProgramLanguage());
  if (command.What != CommandLine::Action::Run || !DisplayReachable(arguments)) {
    // What is said on the terminal needs no display: the translations need only the core.
    QCoreApplication core(argc, argv);
    UseLanguage(language);
    switch (command.What) {
      case CommandLine::Action::Help:
        Print(stdout, ShellText(CommandLineTexts::Help));
        return 0;
      case CommandLine::Action::Version:
        Print(stdout, ShellText(CommandLineTexts::Version).arg(QStringLiteral(DUGOMER_VERSION)));
        return 0;
      case CommandLine::Action::Error:
        command = ParseCommandLine(arguments);  // once more, the problem in the language chosen
        Print(stderr, QStringLiteral("dugomer: ") + command.Problem + QChar('\n') +
                          ShellText(CommandLineTexts::HelpHint));
        return ExitBadCommandLine;
      case CommandLine::Action::Run:
        Print(stderr,
              QStringLiteral("dugomer: ") + ShellText(CommandLineTexts::NoDisplay) + QChar('\n'));
        return ExitNoDisplay;
    }
  }

  if (command.Lang) {
    RememberLanguage(*command.Lang);  // for this run and the later ones
  }
  QApplication app(argc, argv);
  SingleInstance instance;
  if (instance.HandOver(command.Files)) {
    return 0;  // the program already running on this desktop opens them
  }
  SetUpApplication(app, language);
  QtDesktop desktop;
  TMainForm mainForm(desktop);
  QObject::connect(&instance, &SingleInstance::FilesArrived, &mainForm,
                   [&mainForm](const QStringList& files) { mainForm.OpenFiles(files); });
  if (!command.Files.isEmpty()) {
    QTimer::singleShot(0, &mainForm,
                       [&mainForm, &command] { mainForm.OpenFiles(command.Files, true); });
  }
  return app.exec();
}
