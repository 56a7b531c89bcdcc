// "Последние файлы" in the File menu, opened and clicked as the user does: the graphs loaded
// (the File menu, the command line, a drop) and saved, newest first and at most eight, read
// anew whenever the menu opens; a click asks the save question and loads; a file that has gone
// is taken off the list with its message.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <memory>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/wait.h"
#include "support/work_window.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/recent_files.h"
#include "ui/shell/main_form.h"
#include "ui/work/work_form.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

QString Caption(int window, const QString& name) {
  return U("Дугомер. Окно №") + QString::number(window) + " - " + name;
}

class RecentFilesMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramSettings()->clear();
    Folder = QDir(QString::fromStdString(
        ScratchFolder(std::string("recent_menu_") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name())));
    PreviousFolder = QDir::currentPath();
    QDir::setCurrent(Folder.path());
    Shell = std::make_unique<TMainForm>(Desk, false);
    Window = WorkWindow(Shell->Window(1));
    ASSERT_NE(Window.get(), nullptr);
    Activate(Window);
  }
  void TearDown() override {
    Shell.reset();
    QDir::setCurrent(PreviousFolder);
    ProgramSettings()->clear();
  }

  static void Activate(const WorkWindow& window) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // A graph file of count vertices; name may name a subfolder, which is made.
  QString GraphFile(const QString& name, int count = 3) {
    const QString path = Folder.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    PolyGraph g = GraphOf(true, {}, {});
    for (int i = 0; i < count; ++i) {
      g.AddVertex(40 + 50 * i, 60);
    }
    g.FillMatrix(g.Weights, NoEdge);
    g.ComputeExtents();
    EXPECT_TRUE(g.SaveToFile(path.toStdString()));
    return path;
  }

  void Load(const WorkWindow& window, const QString& file) {
    Desk.OpenNames.push_back(file);
    window.Trigger("mLoad");
    ASSERT_EQ(window->windowTitle(), Caption(window->Tag(), file));
  }

  // Opens the File menu on the menu bar and "Последние файлы" in it by a click, as the user
  // does.
  static void OpenRecentMenu(const WorkWindow& window) {
    QMenu* file = window.Menu("mFile");
    QMenuBar* bar = window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(file->menuAction()).center());
    WAIT_UNTIL(file->isVisible());
    QMenu* recent = window.Menu("mRecent");
    ASSERT_TRUE(recent->menuAction()->isEnabled());
    QTest::mouseClick(file, Qt::LeftButton, Qt::NoModifier,
                      file->actionGeometry(recent->menuAction()).center());
    WAIT_UNTIL(recent->isVisible());
  }

  // The captions of the open submenu's items.
  static QStringList Captions(const WorkWindow& window) {
    QStringList captions;
    for (QAction* action : window.Menu("mRecent")->actions()) {
      captions << action->text();
    }
    return captions;
  }

  // Clicks the submenu's item number n (from 1), which closes the menus.
  static void Click(const WorkWindow& window, int n) {
    QMenu* recent = window.Menu("mRecent");
    ASSERT_LE(n, recent->actions().size());
    QAction* item = recent->actions()[n - 1];
    QTest::mouseClick(recent, Qt::LeftButton, Qt::NoModifier,
                      recent->actionGeometry(item).center());
    WAIT_UNTIL(!window.Menu("mFile")->isVisible());
    // The offscreen platform leaves the closed menu active, where a desktop gives the window
    // back its keyboard.
    window->activateWindow();
    WAIT_UNTIL(QApplication::activeWindow() == window.get());
  }

  static void CloseMenus(const WorkWindow& window) {
    window.Menu("mRecent")->close();
    window.Menu("mFile")->close();
  }

  // The window's graph, changed and not saved.
  void ChangeGraph(const WorkWindow& window) {
    window.Trigger("mEditOn");
    ASSERT_TRUE(window->HasUnsavedChanges());
  }

  ScriptedDesktop Desk;
  std::unique_ptr<TMainForm> Shell;
  WorkWindow Window;
  QDir Folder;
  QString PreviousFolder;
};

TEST_F(RecentFilesMenuTest, TheMenuStandsBesideLoadWithoutAKeyOfItsOwn) {
  QStringList items;
  for (QAction* action : Window.Menu("mFile")->actions()) {
    items << action->objectName();
  }
  EXPECT_EQ(items, QStringList({"mNew", "mLoad", "mRecentItem", "N1", "mSave", "mSaveAs", "N3",
                                "mExiter", "mExitAll", "NExchange", "mImport", "mExportFile"}));
  QMenu* recent = Window.Menu("mRecent");
  EXPECT_EQ(recent->title(), U("&Последние файлы"));
  EXPECT_EQ(recent->menuAction()->shortcut(), QKeySequence());
  EXPECT_EQ(recent->accessibleName(), U("Последние файлы"));
  // Nothing yet to offer: the item is off when the File menu opens.
  QTest::mouseClick(Window->menuBar(), Qt::LeftButton, Qt::NoModifier,
                    Window->menuBar()->actionGeometry(Window.Menu("mFile")->menuAction()).center());
  WAIT_UNTIL(Window.Menu("mFile")->isVisible());
  EXPECT_FALSE(recent->menuAction()->isEnabled());
  Window.Menu("mFile")->close();

  // With files in the list, no key of the window is taken twice, and the items have none.
  for (int i = 1; i <= 8; ++i) {
    RecentFiles().Add(GraphFile(QString("g%1.tgr").arg(i)));
  }
  OpenRecentMenu(Window);
  QSet<QKeySequence> keys;
  for (QAction* action : Window->findChildren<QAction*>()) {
    if (action->shortcut().isEmpty()) {
      continue;
    }
    EXPECT_FALSE(keys.contains(action->shortcut()))
        << action->shortcut().toString().toStdString() << " twice";
    keys.insert(action->shortcut());
  }
  ASSERT_EQ(recent->actions().size(), 8);
  for (QAction* action : recent->actions()) {
    EXPECT_EQ(action->shortcut(), QKeySequence()) << action->text().toStdString();
  }
  CloseMenus(Window);
}

TEST_F(RecentFilesMenuTest, LoadsAndSavesAreRecordedNewestFirstAtMostEight) {
  QStringList files;
  for (int i = 1; i <= 10; ++i) {
    files << GraphFile(QString("g%1.tgr").arg(i));
    if (Window->HasUnsavedChanges()) {
      Desk.Answers.push_back(Answer::No);
    }
    Load(Window, files.last());
  }
  OpenRecentMenu(Window);
  EXPECT_EQ(Captions(Window), QStringList({"&1 g10.tgr", "&2 g9.tgr", "&3 g8.tgr", "&4 g7.tgr",
                                           "&5 g6.tgr", "&6 g5.tgr", "&7 g4.tgr", "&8 g3.tgr"}));
  // Each item's tip is the whole path.
  EXPECT_EQ(Window.Menu("mRecent")->actions()[1]->toolTip(), files[8]);
  CloseMenus(Window);

  // A save, under a new name or the document's own, puts its file first.
  Desk.SaveNames = {Folder.filePath("saved")};
  Window.Trigger("mSaveAs");
  ASSERT_EQ(Window->windowTitle(), Caption(1, Folder.filePath("saved.tgr")));
  EXPECT_EQ(RecentFiles().Files().front(), Folder.filePath("saved.tgr"));
  Load(Window, files[4]);
  Load(Window, files[9]);
  Window.Trigger("mSave");
  EXPECT_EQ(RecentFiles().Files().mid(0, 3),
            QStringList({files[9], files[4], Folder.filePath("saved.tgr")}));

  // A file opened from the command line, in a window of its own, is recorded too.
  const QString named = GraphFile("named.tgr");
  Shell->OpenFiles({named});
  EXPECT_EQ(RecentFiles().Files().front(), named);
  // A file that cannot be loaded is not.
  Shell->OpenFiles({Folder.filePath("missing.tgr")});
  EXPECT_EQ(RecentFiles().Files().front(), named);
  EXPECT_EQ(RecentFiles().Files().size(), 8);
}

TEST_F(RecentFilesMenuTest, ItemsNameTheirFilesAsTheyAre) {
  const QString a = GraphFile("one/graph.tgr");
  const QString b = GraphFile("two/graph.tgr");
  const QString c = GraphFile("R&D.tgr");
  for (const QString& file : {a, b, c}) {
    RecentFiles().Add(file);
  }
  OpenRecentMenu(Window);
  // An ampersand is shown, not taken for a key; two files of one name show their paths.
  EXPECT_EQ(Captions(Window), QStringList({"&1 R&&D.tgr", "&2 " + b, "&3 " + a}));
  QAction* first = Window.Menu("mRecent")->actions()[0];
  EXPECT_EQ(first->property("accessibleName").toString(), U("1 R&D.tgr"));
  CloseMenus(Window);
}

TEST_F(RecentFilesMenuTest, AClickAsksTheSaveQuestionThenLoads) {
  const QString a = GraphFile("a.tgr", 4);
  const QString b = GraphFile("b.tgr", 5);
  Load(Window, a);
  Load(Window, b);
  ChangeGraph(Window);
  Window.Trigger("mOrient");  // a step to take back
  ASSERT_TRUE(Window.Action("mUndo")->isEnabled());

  Desk.Answers = {Answer::Cancel};
  OpenRecentMenu(Window);
  ASSERT_EQ(Captions(Window), QStringList({"&1 b.tgr", "&2 a.tgr"}));
  Click(Window, 2);
  WAIT_UNTIL(Desk.Messages.size() == 1);
  EXPECT_EQ(Desk.Messages[0].Text, U("Сохранить изменения в файле \n") + b + " ?");
  EXPECT_EQ(Window->windowTitle(), Caption(1, b)) << "Cancel keeps the graph";
  EXPECT_TRUE(Window->HasUnsavedChanges());
  EXPECT_TRUE(Window.Action("mUndo")->isEnabled()) << "and its history";

  Desk.Answers = {Answer::No};
  OpenRecentMenu(Window);
  Click(Window, 2);
  WAIT_UNTIL(Window->windowTitle() == Caption(1, a));
  EXPECT_EQ(Desk.Messages.size(), 2u);
  EXPECT_EQ(Window.Graph().VertexCount, 4);
  EXPECT_FALSE(Window->HasUnsavedChanges());
  EXPECT_FALSE(Window.Action("mUndo")->isEnabled()) << "the loaded file starts a history afresh";
  EXPECT_EQ(RecentFiles().Files(), QStringList({a, b}));
}

// A recent file opens where it lies and leaves the current folder, which only the dialogs move:
// graph.bmp goes where the last dialog's file was.
TEST_F(RecentFilesMenuTest, ARecentFileLeavesTheCurrentFolderWhereItWas) {
  const QString a = GraphFile("sub/a.tgr", 4);
  const QString b = GraphFile("other/b.tgr", 5);
  Load(Window, a);
  Load(Window, b);
  const QString other = QDir(Folder.filePath("other")).canonicalPath();
  ASSERT_EQ(QDir::current().canonicalPath(), other);
  OpenRecentMenu(Window);
  Click(Window, 2);
  WAIT_UNTIL(Window->windowTitle() == Caption(1, a));
  EXPECT_EQ(QDir::current().canonicalPath(), other);
  Window.Trigger("mCopy");
  EXPECT_TRUE(QFileInfo::exists(Folder.filePath("other/graph.bmp")));
  EXPECT_FALSE(QFileInfo::exists(Folder.filePath("sub/graph.bmp")));
  EXPECT_TRUE(Desk.Messages.empty());
}

TEST_F(RecentFilesMenuTest, AFileThatHasGoneIsTakenOffTheListWithItsMessage) {
  const QString a = GraphFile("a.tgr", 4);
  const QString b = GraphFile("b.tgr", 5);
  Load(Window, a);
  Load(Window, b);
  ChangeGraph(Window);
  ASSERT_TRUE(QFile::remove(a));

  OpenRecentMenu(Window);
  Click(Window, 2);
  WAIT_UNTIL(Desk.Messages.size() == 1);
  EXPECT_EQ(Desk.Messages[0].Text,
            U("Файла «") + a + U("» больше нет. Он убран из списка последних файлов."));
  EXPECT_EQ(Desk.Messages[0].Buttons, MessageButtons::Ok);
  // Nothing was asked about the graph, which stays as it was.
  EXPECT_EQ(Window->windowTitle(), Caption(1, b));
  EXPECT_TRUE(Window->HasUnsavedChanges());
  EXPECT_EQ(RecentFiles().Files(), QStringList({b}));
  OpenRecentMenu(Window);
  EXPECT_EQ(Captions(Window), QStringList({"&1 b.tgr"}));
  CloseMenus(Window);
}

TEST_F(RecentFilesMenuTest, TheMenuShowsWhatOtherWindowsAndProgramsAddedMeanwhile) {
  const QString a = GraphFile("a.tgr");
  Load(Window, a);
  OpenRecentMenu(Window);
  EXPECT_EQ(Captions(Window), QStringList({"&1 a.tgr"}));
  CloseMenus(Window);

  Shell->findChild<QAction*>("New")->trigger();
  const WorkWindow second(Shell->Window(2));
  ASSERT_NE(second.get(), nullptr);
  Activate(second);
  const QString b = GraphFile("b.tgr");
  Load(second, b);
  // Another program of the same user, started meanwhile, writes the same list.
  const QString c = GraphFile("c.tgr");
  RecentFiles().Add(c);

  Activate(Window);
  OpenRecentMenu(Window);
  EXPECT_EQ(Captions(Window), QStringList({"&1 c.tgr", "&2 b.tgr", "&3 a.tgr"}));
  Click(Window, 2);
  WAIT_UNTIL(Window->windowTitle() == Caption(1, b));
  EXPECT_EQ(second->windowTitle(), Caption(2, b));
  EXPECT_TRUE(Desk.Messages.empty());
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
