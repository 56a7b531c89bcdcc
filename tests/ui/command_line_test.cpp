// The program's command line: files made absolute in their order, help and version, Qt's own
// options left alone, and one Russian line for what is wrong.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_files.h"
#include "support/test_paths.h"
#include "support/work_window.h"
#include "ui/files/file_names.h"
#include "ui/shell/command_line.h"
#include "ui/work/work_form.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// One command line and what the parser is expected to make of it. Files and Problem are compared
// in all cases, so help, version and a mistake must hand back no files, even when a.tgr was named
// before or after the option.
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

// A name that is not UTF-8 goes to the file system as the bytes given, from the command line
// to the load, and a message shows such bytes as \xNN.
TEST(CommandLineTest, ANameThatIsNotUtf8NamesTheFileOfThoseBytes) {
  const std::string folder = ScratchFolder("command-line-bytes");
  const std::string raw = "ab\xFF\xFE-name.tgr";
  WriteBytes(folder + "/" + raw, ReadBytes(FixturePath("directed.tgr")));
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder)));
  const CommandLine command =
      ParseCommandLine({"dugomer", DecodeFileName(QByteArray::fromStdString(raw)),
                        DecodeFileName("missing-\xFF.tgr")});
  ASSERT_EQ(command.Files.size(), 2);
  EXPECT_EQ(EncodeFileName(command.Files[0]).toStdString(), folder + "/" + raw);
  EXPECT_EQ(ShownFileName(command.Files[0]),
            QString::fromStdString(folder) + QStringLiteral("/ab\\xFF\\xFE-name.tgr"));
  ScriptedDesktop desktop;
  std::unique_ptr<TWorkForm> form = ShowNewWindow(desktop);
  EXPECT_TRUE(form->LoadFile(command.Files[0]));
  EXPECT_EQ(form->Document().VertexCount, 3);
  EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("/ab\\xFF\\xFE-name.tgr")))
      << form->windowTitle().toStdString();
  EXPECT_FALSE(form->LoadFile(command.Files[1]));
  ASSERT_FALSE(desktop.Messages.empty());
  EXPECT_EQ(desktop.Messages.back().Text,
            U("Не удалось открыть файл «") + QString::fromStdString(folder) +
                U("/missing-\\xFF.tgr»: нет такого файла или папки."));
  form.reset();
  QDir::setCurrent(previous);
}

// Any bytes come back from their text as they were; UTF-8 reads as its characters.
TEST(CommandLineTest, FileNamesKeepTheirBytesThroughTheirText) {
  const QByteArray cases[] = {
      "plain.tgr",
      "\xD0\xB3\xD1\x80\xD0\xB0\xD1\x84.tgr",
      "\xF0\x9F\x98\x80.tgr",
      "\xFF\xFE",
      "\xC0\xAF-overlong",
      "\xED\xA0\x80-surrogate",
      "\xE2\x82-cut short",
      "\xF4\x90\x80\x80-beyond",
      "\xED\xB2\x80\xFF",
  };
  for (const QByteArray& bytes : cases) {
    SCOPED_TRACE(bytes.toHex().toStdString());
    EXPECT_EQ(EncodeFileName(DecodeFileName(bytes)), bytes);
  }
  EXPECT_EQ(DecodeFileName("\xD0\xB3\xD1\x80\xD0\xB0\xD1\x84.tgr"), U("граф.tgr"));
  EXPECT_EQ(EncodeFileName(U("граф.tgr")), QByteArray("\xD0\xB3\xD1\x80\xD0\xB0\xD1\x84.tgr"));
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
