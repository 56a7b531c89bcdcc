// The store of recent graphs: newest first, at most eight, one entry per file, kept in the
// program's settings file, and a file that has gone taken out with a message for its user.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "support/gui_test_main.h"
#include "support/test_paths.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/recent_files.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

class RecentFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramSettings()->clear();
    Folder = QDir(QString::fromStdString(ScratchFolder("recent_files")));
  }
  void TearDown() override { ProgramSettings()->clear(); }

  QString File(const QString& name) {
    const QString path = Folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }

  QDir Folder;
};

TEST_F(RecentFilesTest, NewestFirstAtMostEightEachOnce) {
  RecentFiles recent;
  EXPECT_TRUE(recent.Files().isEmpty());
  QStringList files;
  for (int i = 1; i <= 10; ++i) {
    files << File(QString("g%1.tgr").arg(i));
    recent.Add(files.last());
  }
  EXPECT_EQ(recent.Files(), QStringList({files[9], files[8], files[7], files[6], files[5], files[4],
                                         files[3], files[2]}));

  // A file already in the list moves to the front instead of standing twice; a relative name
  // is the same file as its absolute one.
  const QString previous = QDir::currentPath();
  QDir::setCurrent(Folder.path());
  recent.Add(QStringLiteral("./sub/../g5.tgr"));
  QDir::setCurrent(previous);
  EXPECT_EQ(recent.Files(), QStringList({files[4], files[9], files[8], files[7], files[6], files[5],
                                         files[3], files[2]}));

  recent.Remove(files[8]);
  EXPECT_EQ(recent.Files(),
            QStringList({files[4], files[9], files[7], files[6], files[5], files[3], files[2]}));
  // Every window's store reads the same list.
  EXPECT_EQ(RecentFiles().Files(), recent.Files());
}

TEST_F(RecentFilesTest, AFileThatHasGoneIsTakenOut) {
  RecentFiles recent;
  const QString kept = File("kept.tgr");
  const QString gone = File("gone.tgr");
  recent.Add(kept);
  recent.Add(gone);
  ASSERT_TRUE(QFile::remove(gone));

  EXPECT_TRUE(recent.StillThere(kept));
  EXPECT_FALSE(recent.StillThere(gone));
  EXPECT_EQ(recent.Files(), QStringList({kept}));
  EXPECT_EQ(RecentFiles::GoneText("/home/student/gone.tgr"),
            U("Файла «/home/student/gone.tgr» больше нет. Он убран из списка последних "
              "файлов."));
  // A folder of the same name is no graph either.
  ASSERT_TRUE(Folder.mkdir("folder.tgr"));
  recent.Add(Folder.filePath("folder.tgr"));
  EXPECT_FALSE(recent.StillThere(Folder.filePath("folder.tgr")));
  EXPECT_EQ(recent.Files(), QStringList({kept}));
}

TEST_F(RecentFilesTest, TheListAndTheDialogFolderAreKeptInTheUsersSettingsFile) {
  const QString graph = File("graph.tgr");
  RecentFiles().Add(graph);
  RememberDialogFolder(graph);
  // Written where the desktop keeps a user's settings, under the program's own name.
  const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       "/dugomer/dugomer.conf";
  ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
  QSettings stored(file, QSettings::IniFormat);
  EXPECT_EQ(stored.value("recentFiles").toStringList(), QStringList({graph}));
  EXPECT_EQ(stored.value("dialogs/folder").toString(), Folder.path());
  EXPECT_EQ(DialogFolder(), Folder.path());

  // A remembered folder that has gone: the dialogs start in the current directory.
  ASSERT_TRUE(QDir(Folder.path()).removeRecursively());
  EXPECT_EQ(DialogFolder(), QDir::currentPath());
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
