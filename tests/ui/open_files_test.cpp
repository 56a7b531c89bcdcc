// Named files opened by the shell (the command line, a later start): each in a work window of
// its own, the first at start in window 1, the last in front, never more than ten windows, and
// a file that cannot be loaded reported by the load itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <memory>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/work_window.h"
#include "ui/shell/main_form.h"
#include "ui/work/work_form.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

QString Caption(int number, const QString& file) {
  return U("Дугомер. Окно №") + QString::number(number) + " - " + file;
}

class OpenFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder = QDir(QString::fromStdString(
        ScratchFolder(std::string("open_files_") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name())));
    Shell = std::make_unique<TMainForm>(Desktop, false);
  }
  void TearDown() override { Shell.reset(); }

  // A graph file of n vertices in the test's folder; its absolute name.
  QString GraphFile(const QString& name, int n) {
    PolyGraph g;
    for (int i = 0; i < n; ++i) {
      g.AddVertex(40 + 50 * i, 60);
    }
    g.ComputeExtents();
    g.FillMatrix(g.Weights, NoEdge);
    const QString file = Folder.filePath(name);
    EXPECT_TRUE(g.SaveToFile(file.toStdString()));
    return file;
  }

  // What the load itself says about a file it refuses.
  static QString LoadMessage(const QString& file) {
    PolyGraph g;
    std::string error;
    EXPECT_FALSE(g.LoadFromFile(file.toStdString(), &error));
    return QString::fromStdString(error);
  }

  void ExpectDocument(int number, const QString& file, int vertices) {
    SCOPED_TRACE(number);
    TWorkForm* window = Shell->Window(number);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shell->IsWindowUsed(number));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), Caption(number, file));
    EXPECT_TRUE(WorkWindow(window).Action("mSave")->isEnabled()) << "a document in place";
    EXPECT_FALSE(window->HasUnsavedChanges());
    EXPECT_FALSE(window->Document().Editing);
    EXPECT_EQ(window->Document().VertexCount, vertices);
  }

  void ExpectInFront(int number) {
    TWorkForm* window = Shell->Window(number);
    EXPECT_EQ(Shell->Current(), window);
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }))
        << "window " << number << " brought to the front";
  }

  QDir Folder;
  ScriptedDesktop Desktop;
  std::unique_ptr<TMainForm> Shell;
};

TEST_F(OpenFilesTest, AtStartTheFirstGoesIntoWindowOneAndEachOtherIntoItsOwn) {
  const QString a = GraphFile("a.tgr", 3);
  const QString b = GraphFile("b.tgr", 4);
  const QString c = GraphFile("c.tgr", 5);
  TWorkForm* first = Shell->Window(1);
  Shell->OpenFiles({a, b, c}, true);
  EXPECT_EQ(Shell->Window(1), first);
  EXPECT_EQ(Shell->WindowCount(), 3);
  ExpectDocument(1, a, 3);
  ExpectDocument(2, b, 4);
  ExpectDocument(3, c, 5);
  ExpectInFront(3);
  EXPECT_TRUE(Desktop.Messages.empty());
}

TEST_F(OpenFilesTest, BeyondTenWindowsTheRestAreNamedInOneMessage) {
  struct Case {
    int Files;
    int AlreadyOpen;  // windows open before, besides window 1 of the start
    bool AtStart;
    const char* Expected;  // the message's first line; the names follow
  };
  const std::vector<Case> cases = {
      {12, 0, true, "Рабочих окон не больше десяти, поэтому не открыты файлы (2):"},
      {16, 0, true, "Рабочих окон не больше десяти, поэтому не открыты файлы (6):"},
      {3, 7, false, "Рабочих окон не больше десяти, поэтому не открыты файлы (1):"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Files);
    Shell.reset();
    Shell = std::make_unique<TMainForm>(Desktop, false);
    Desktop.Messages.clear();
    for (int i = 0; i < c.AlreadyOpen; ++i) {
      Shell->findChild<QAction*>("New")->trigger();
    }
    QStringList files;
    for (int i = 1; i <= c.Files; ++i) {
      files << GraphFile(QString("g%1.tgr").arg(i), 2 + i % 8);
    }
    Shell->OpenFiles(files, c.AtStart);
    EXPECT_EQ(Shell->WindowCount(), 10);
    const int opened = 10 - c.AlreadyOpen - (c.AtStart ? 0 : 1);
    for (int i = 0; i < opened; ++i) {
      const int number = 10 - opened + 1 + i;
      EXPECT_EQ(Shell->Window(number)->windowTitle(), Caption(number, files[i]));
    }
    ASSERT_EQ(Desktop.Messages.size(), 1u);
    EXPECT_EQ(Desktop.Messages[0].Icon, MessageIcon::Warning);
    EXPECT_EQ(Desktop.Messages[0].Buttons, MessageButtons::Ok);
    QStringList lines = {U(c.Expected)};
    const QStringList rest = files.mid(opened);
    lines << rest.mid(0, 5);
    if (rest.size() > 5) {
      lines << U("и ещё ") + QString::number(rest.size() - 5);
    }
    EXPECT_EQ(Desktop.Messages[0].Text, lines.join('\n'));
  }
}

TEST_F(OpenFilesTest, AFileTheLoadRefusesIsReportedAndItsWindowGoes) {
  const QString missing = Folder.filePath("missing.tgr");
  const QString broken = Folder.filePath("broken.tgr");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("true\r\n2\r\n");
  file.close();
  const QString good = GraphFile("good.tgr", 4);

  // At start window 1 stays, empty, for the user.
  Shell->OpenFiles({missing}, true);
  EXPECT_EQ(Shell->WindowCount(), 1);
  EXPECT_EQ(Shell->Window(1)->windowTitle(), U("Дугомер. Рабочее окно"));
  EXPECT_EQ(Shell->Window(1)->Document().VertexCount, 0);

  // A window made for a refused file closes again, so the next file takes its number.
  Shell->OpenFiles({broken, good});
  EXPECT_EQ(Shell->WindowCount(), 2);
  ExpectDocument(2, good, 4);
  EXPECT_FALSE(Shell->IsWindowUsed(3));
  ExpectInFront(2);

  ASSERT_EQ(Desktop.Messages.size(), 2u);
  EXPECT_EQ(Desktop.Messages[0].Text, LoadMessage(missing));
  EXPECT_EQ(Desktop.Messages[1].Text, LoadMessage(broken));
  EXPECT_EQ(Desktop.Messages[1].Buttons, MessageButtons::Ok);
}

TEST_F(OpenFilesTest, ALaterStartOpensNewWindowsAndLeavesTheOthersAlone) {
  const QString a = GraphFile("a.tgr", 3);
  const QString c = GraphFile("c.tgr", 6);
  Shell->OpenFiles({a}, true);
  TWorkForm* first = Shell->Window(1);
  first->Document().AddVertex(300, 300);
  WorkWindow(first).Trigger("mEditOn");
  ASSERT_TRUE(first->HasUnsavedChanges());

  Shell->OpenFiles({c});
  ExpectDocument(2, c, 6);
  ExpectInFront(2);
  // Window 1 keeps its unsaved change and asks nothing.
  EXPECT_TRUE(first->HasUnsavedChanges());
  EXPECT_EQ(first->Document().VertexCount, 4);
  EXPECT_TRUE(Desktop.Messages.empty());

  // A later start without files asks for a new window.
  Shell->OpenFiles({});
  EXPECT_EQ(Shell->WindowCount(), 3);
  EXPECT_EQ(Shell->Window(3)->windowTitle(), U("Дугомер. Рабочее окно"));
  ExpectInFront(3);
  // At start without files nothing more opens than window 1.
  Shell.reset();
  Shell = std::make_unique<TMainForm>(Desktop, false);
  Shell->OpenFiles({}, true);
  EXPECT_EQ(Shell->WindowCount(), 1);
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
