// Program start: the command line, then one program per desktop, then the shell.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "ui/desktop/desktop.h"
#include "ui/files/file_names.h"
#include "ui/shell/command_line.h"
#include "ui/shell/main_form.h"
#include "ui/shell/single_instance.h"
#include "ui/startup/application_setup.h"

namespace {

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
  const CommandLine command = ParseCommandLine(arguments);
  switch (command.What) {
    case CommandLine::Action::Help:
      Print(stdout, QString::fromUtf8(CommandLineTexts::Help));
      return 0;
    case CommandLine::Action::Version:
      Print(stdout, QString::fromUtf8(CommandLineTexts::Version));
      return 0;
    case CommandLine::Action::Error:
      Print(stderr, QStringLiteral("dugomer: ") + command.Problem + QChar('\n') +
                        QString::fromUtf8(CommandLineTexts::HelpHint));
      return ExitBadCommandLine;
    case CommandLine::Action::Run:
      break;
  }

  QApplication app(argc, argv);
  SingleInstance instance;
  if (instance.HandOver(command.Files)) {
    return 0;  // the program already running on this desktop opens them
  }
  SetUpApplication(app);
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
