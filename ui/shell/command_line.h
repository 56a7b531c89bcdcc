// The program's command line: dugomer [-h | -v] [--lang en|ru] [FILE...]. It is read before the
// windowing system is reached, so that help and version print on a terminal without a display.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "ui/language/language.h"
#include "ui/shell/shell_texts.h"

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action What = Action::Run;
  // The graph files to open, in the order given, each made absolute against the current
  // folder (a running program that takes them over has a current folder of its own).
  QStringList Files;
  // The language asked for by --lang, for this run and the later ones.
  std::optional<Language> Lang;
  // For Error: what is wrong, one line in the language in use without the program's name.
  QString Problem;
};

// arguments[0] is the program. The options of Qt itself (-platform NAME, -style NAME,
// -session ID, ...) are accepted and left to the application object.
CommandLine ParseCommandLine(const QStringList& arguments);
