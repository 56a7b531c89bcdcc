// Reading the command line with QCommandLineParser. Its own messages would reach the user in
// English (no translation is loaded this early), so the problems are put in the program's own words
// here.
#include "ui/shell/command_line.h"

#include <QCommandLineParser>
#include <QDir>

#include "ui/files/file_names.h"

namespace {

// Options that Qt's application object reads itself; they are left in the command line.
const char* const QtValueOptions[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet",
};
const char* const QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString Utf8(const char* text) {
  return ShellText(text);
}

// An option's name without its dashes and without a value after "=".
QString OptionName(const QString& argument) {
  QString name = argument.section(QChar('='), 0, 0);
  while (name.startsWith(QChar('-'))) {
    name.remove(0, 1);
  }
  return name;
}

bool IsFlag(const QString& name) {
  for (const char* flag : QtFlagOptions) {
    if (name == QLatin1String(flag)) {
      return true;
    }
  }
  return name == QLatin1String("h") || name == QLatin1String("help") ||
         name == QLatin1String("v") || name == QLatin1String("version");
}

// The parser refuses an unknown option, a value missing after an option that needs one, and a
// value given to an option that takes none ("--help=1").
QString Problem(const QCommandLineParser& parser, const QStringList& arguments) {
  const QStringList unknown = parser.unknownOptionNames();
  for (const QString& argument : arguments.mid(1)) {
    if (argument == QStringLiteral("--")) {
      break;
    }
    if (!argument.startsWith(QChar('-'))) {
      continue;
    }
    const QString written = argument.section(QChar('='), 0, 0);
    if (!unknown.isEmpty() && OptionName(argument) == unknown.first()) {
      return Utf8(CommandLineTexts::UnknownOption) + written;
    }
    if (unknown.isEmpty() && argument.contains(QChar('=')) && IsFlag(OptionName(argument))) {
      return Utf8(CommandLineTexts::NoValueStart) + written + Utf8(CommandLineTexts::NoValueEnd);
    }
  }
  return Utf8(CommandLineTexts::ValueMissingStart) + arguments.last() +
         Utf8(CommandLineTexts::ValueMissingEnd);
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-platform offscreen" is one option with its value, as Qt's own options are written.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
  const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("_"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(lang);
  for (const char* name : QtValueOptions) {
    parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("_")));
  }
  for (const char* name : QtFlagOptions) {
    parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
  }

  CommandLine result;
  if (!parser.parse(arguments)) {
    result.What = CommandLine::Action::Error;
    result.Problem = Problem(parser, arguments);
    return result;
  }
  if (parser.isSet(lang)) {
    result.Lang = LanguageOfCode(parser.value(lang));
    if (!result.Lang) {
      result.What = CommandLine::Action::Error;
      result.Problem = Utf8(CommandLineTexts::BadLanguage);
      return result;
    }
  }
  if (parser.isSet(help)) {
    result.What = CommandLine::Action::Help;
    return result;
  }
  if (parser.isSet(version)) {
    result.What = CommandLine::Action::Version;
    return result;
  }
  const QDir current = QDir::current();
  for (const QString& file : parser.positionalArguments()) {
    if (!file.isEmpty()) {
      result.Files << AbsoluteFileName(file, current);
    }
  }
  return result;
}
