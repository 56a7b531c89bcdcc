// The program's command line: files made absolute in their order, help and version, Qt's own
// options left alone, and one Russian line for what is wrong.
#include <gtest/gtest.h>

#include <QDir>

#include "support/gui_test_main.h"
#include "ui/shell/command_line.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

struct Case {
  QStringList Arguments;  // after the program's name
  CommandLine::Action What;
  QStringList Files;  // relative to the current folder
  const char* Problem;
};

TEST(CommandLineTest, ReadsFilesOptionsAndMistakes) {
  using Action = CommandLine::Action;
  const std::vector<Case> cases = {
      {{}, Action::Run, {}, ""},
      {{"a.tgr"}, Action::Run, {"a.tgr"}, ""},
      {{"b.tgr", "sub/../a.tgr", U("граф.tgr")},
       Action::Run,
       {"b.tgr", "a.tgr", U("граф.tgr")},
       ""},
      {{"-"}, Action::Run, {"-"}, ""},
      {{"--", "-h", "--version"}, Action::Run, {"-h", "--version"}, ""},
      {{"-platform", "offscreen", "a.tgr", "-style", "Fusion"}, Action::Run, {"a.tgr"}, ""},
      {{"--platform=offscreen", "-reverse", "a.tgr"}, Action::Run, {"a.tgr"}, ""},
      {{"-h"}, Action::Help, {}, ""},
      {{"a.tgr", "--help"}, Action::Help, {}, ""},
      {{"-v"}, Action::Version, {}, ""},
      {{"--version"}, Action::Version, {}, ""},
      {{"-x", "a.tgr"}, Action::Error, {}, "неизвестный ключ -x"},
      {{"a.tgr", "--colour"}, Action::Error, {}, "неизвестный ключ --colour"},
      {{"-hv"}, Action::Error, {}, "неизвестный ключ -hv"},
      {{"--help=1"}, Action::Error, {}, "у ключа --help не бывает значения"},
      {{"a.tgr", "-style"}, Action::Error, {}, "после ключа -style нужно значение"},
  };
  const QDir current = QDir::current();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Arguments.join(' ').toStdString());
    const CommandLine command = ParseCommandLine(QStringList({"dugomer"}) + c.Arguments);
    EXPECT_EQ(command.What, c.What);
    QStringList expected;
    for (const QString& file : c.Files) {
      expected << QDir::cleanPath(current.absoluteFilePath(file));
    }
    EXPECT_EQ(command.Files, expected);
    EXPECT_EQ(command.Problem, U(c.Problem));
  }
}

// --lang chooses the language with any action; another value than en or ru is refused.
TEST(CommandLineTest, LanguageOption) {
  using Action = CommandLine::Action;
  struct LanguageCase {
    QStringList Arguments;
    Action What;
    std::optional<Language> Lang;
  };
  const std::vector<LanguageCase> cases = {
      {{"a.tgr"}, Action::Run, std::nullopt},
      {{"--lang", "en", "a.tgr"}, Action::Run, Language::English},
      {{"--lang=ru"}, Action::Run, Language::Russian},
      {{"-lang", "en", "--help"}, Action::Help, Language::English},
      {{"--version", "--lang", "en"}, Action::Version, Language::English},
      {{"--lang", "de"}, Action::Error, std::nullopt},
      {{"--lang"}, Action::Error, std::nullopt},
  };
  for (const LanguageCase& c : cases) {
    const CommandLine command = ParseCommandLine(QStringList{"dugomer"} + c.Arguments);
    EXPECT_EQ(command.What, c.What) << c.Arguments.join(' ').toStdString();
    EXPECT_EQ(command.Lang, c.Lang) << c.Arguments.join(' ').toStdString();
  }
  EXPECT_EQ(ParseCommandLine({"dugomer", "--lang", "de"}).Problem,
            U("после ключа --lang нужно en или ru"));
}

TEST(CommandLineTest, HelpAndVersionSpeakRussian) {
  const QString help = U(CommandLineTexts::Help);
  EXPECT_TRUE(help.startsWith(U("Использование: dugomer [КЛЮЧ] [ФАЙЛ...]\n")));
  EXPECT_TRUE(help.contains(U("  -h, --help     показать эту справку и выйти\n")));
  EXPECT_TRUE(help.contains(U("  -v, --version  показать версию программы и выйти\n")));
  EXPECT_EQ(U(CommandLineTexts::Version),
            U("dugomer (Дугомер) %1\n"
              "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней "
              "<https://gnu.org/licenses/gpl.html>.\n"
              "Это свободная программа: её можно изменять и распространять.\n"
              "Никаких гарантий в пределах, допускаемых законом.\n"));
  EXPECT_TRUE(
      help.contains(U("  --lang ЯЗЫК    язык окон: ru (русский) или en (английский); "
                      "запоминается\n")));
  EXPECT_EQ(U(CommandLineTexts::HelpHint), U("Подробнее: dugomer --help\n"));
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
