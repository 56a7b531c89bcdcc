// The program's command line: files made absolute in their order, help and version, Qt's own
// options left alone, and one Russian line for what is wrong.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/gui_test_main.h"
#include "support/test_paths.h"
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
      // No folder "sub" here: the kernel would refuse the name, so it goes on as given.
      {{"b.tgr", "sub/../a.tgr", U("граф.tgr"), "./c.tgr"},
       Action::Run,
       {"b.tgr", "sub/../a.tgr", U("граф.tgr"), "c.tgr"},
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
      expected << current.absolutePath() + QChar('/') + file;
    }
    EXPECT_EQ(command.Files, expected);
    EXPECT_EQ(command.Problem, U(c.Problem));
  }
}

// ".." is resolved by the file system, as the kernel resolves it: after a linked folder it
// leads to the parent of the folder the link names, not back to where the link lies.
TEST(CommandLineTest, ParentFoldersAreThoseTheFileSystemGives) {
  const QString folder = QString::fromStdString(ScratchFolder("command-line-parents"));
  ASSERT_TRUE(QDir(folder).mkpath("real/sub"));
  ASSERT_TRUE(QFile::link(folder + "/real/sub", folder + "/linkdir"));
  QFile(folder + "/real/a.tgr").open(QIODevice::WriteOnly);
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder));
  const CommandLine command = ParseCommandLine(
      {"dugomer", "linkdir/../a.tgr", folder + "/linkdir/../a.tgr", "real/a.tgr/../b.tgr"});
  QDir::setCurrent(previous);
  const QString here = QDir(folder).canonicalPath();
  EXPECT_EQ(command.Files,
            QStringList({here + "/real/a.tgr", here + "/real/a.tgr",
                         // A file is no folder: the load gets the name the kernel refuses.
                         here + "/real/a.tgr/../b.tgr"}));
}

TEST(CommandLineTest, HelpAndVersionSpeakRussian) {
  const QString help = U(CommandLineTexts::Help);
  EXPECT_TRUE(help.startsWith(U("Использование: dugomer [КЛЮЧ] [ФАЙЛ...]\n")));
  EXPECT_TRUE(help.contains(U("  -h, --help     показать эту справку и выйти\n")));
  EXPECT_TRUE(help.contains(U("  -v, --version  показать версию программы и выйти\n")));
  EXPECT_EQ(U(CommandLineTexts::Version), U("dugomer (Дугомер) 1.5\n"));
  EXPECT_EQ(U(CommandLineTexts::HelpHint), U("Подробнее: dugomer --help\n"));
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
