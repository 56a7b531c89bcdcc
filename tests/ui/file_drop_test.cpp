// A graph file dropped onto a work window, delivered as the window system delivers a drag: the
// drag enters the window at a point, and is dropped there when the window took it, or leaves.
// One local file loads after the save question; anything else is refused and changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPoint>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_files.h"
#include "support/test_paths.h"
#include "support/wait.h"
#include "support/work_window.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/recent_files.h"
#include "ui/work/work_form.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

QString Caption(const QString& name) {
  return U("Дугомер. Окно №1 - ") + name;
}

// Files as a file manager drags them: their URLs, and their names as plain text for programs
// that take only text.
std::unique_ptr<QMimeData> Files(const QStringList& files) {
  auto data = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  for (const QString& file : files) {
    urls << QUrl::fromLocalFile(file);
  }
  data->setUrls(urls);
  data->setText(files.join(QChar('\n')));
  return data;
}

// What became of a drag: whether the window took it as it entered, and how it was dropped.
struct DragOutcome {
  bool Entered = false;
  bool Dropped = false;
  Qt::DropAction Action = Qt::IgnoreAction;
};

// Drags the data over the window to the point of the control and lets it go there. The events
// go to the window's window-system window, which hands them to the control under the point or
// the nearest one above it that takes drops, as for a drag from another program.
DragOutcome Drag(QWidget* control, const QMimeData& data, QPoint at = QPoint(10, 10),
                 Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) {
  QWidget* top = control->window();
  QWindow* window = top->windowHandle();
  const QPoint point = control->mapTo(top, at);
  DragOutcome outcome;
  QDragEnterEvent enter(point, offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  outcome.Entered = enter.isAccepted();
  if (!outcome.Entered) {
    QDragLeaveEvent leave;
    QApplication::sendEvent(window, &leave);
    return outcome;
  }
  QDragMoveEvent move(point + QPoint(1, 1), offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &move);
  QDropEvent drop(QPointF(point + QPoint(1, 1)), offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
  outcome.Dropped = drop.isAccepted();
  outcome.Action = drop.dropAction();
  return outcome;
}

class FileDropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramSettings()->clear();
    Folder = QDir(QString::fromStdString(ScratchFolder(
        std::string("drop_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())));
    Form = ShowNewWindow(Desk);
    Window = WorkWindow(Form.get());
  }
  void TearDown() override {
    Form.reset();
    ProgramSettings()->clear();
  }

  // A graph file of count vertices in the test's folder.
  QString GraphFile(const QString& name, int count) {
    PolyGraph g = GraphOf(true, {}, {});
    for (int i = 0; i < count; ++i) {
      g.AddVertex(40 + 50 * i, 60);
    }
    g.FillMatrix(g.Weights, NoEdge);
    g.ComputeExtents();
    const QString path = Folder.filePath(name);
    EXPECT_TRUE(g.SaveToFile(path.toStdString()));
    return path;
  }

  // A new graph of three vertices, not saved.
  void MakeUnsavedGraph() {
    Window.Trigger("mNew");
    Window.Answer("3");
    ASSERT_TRUE(Window->HasUnsavedChanges());
  }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Form;
  WorkWindow Window;
  QDir Folder;
};

TEST_F(FileDropTest, AFileDroppedAnywhereOnTheWindowLoadsThere) {
  // Over the picture, over the prompt's answer box and over the matrix panel's grid (whose
  // edit boxes take no file of their own), and over the status bar.
  Window->resize(900, 600);
  const QString first = GraphFile("first.tgr", 4);
  Window.Trigger("mLoad");  // the dialog is cancelled: nothing is loaded
  Desk.OpenNames = {first};
  Window.Trigger("mLoad");
  ASSERT_EQ(Window->windowTitle(), Caption(first));
  Window.Trigger("mEditProp");
  ASSERT_TRUE(Window.Panel()->isVisible());
  Window.Trigger("mPrint");  // the print asks for its header line in the prompt
  ASSERT_TRUE(Window.Asking());

  const struct {
    const char* Where;
    std::function<QWidget*()> Control;
  } places[] = {
      {"the answer box", [&] { return static_cast<QWidget*>(Window.Otvet()); }},
      {"the grid's editor", [&] { return static_cast<QWidget*>(Window.Grid()->Editor()); }},
      {"the picture", [&] { return Window.Picture(); }},
      {"the status bar", [&] { return static_cast<QWidget*>(Window.StatusPanel(2)); }},
  };
  int count = 5;
  for (const auto& place : places) {
    SCOPED_TRACE(place.Where);
    QWidget* control = place.Control();
    ASSERT_TRUE(control->isVisible());
    const QString file = GraphFile(QString("graph%1.tgr").arg(count), count);
    const DragOutcome outcome = Drag(control, *Files({file}));
    EXPECT_TRUE(outcome.Entered);
    EXPECT_TRUE(outcome.Dropped);
    EXPECT_EQ(outcome.Action, Qt::CopyAction) << "the file is read, never moved";
    WAIT_UNTIL(Window->windowTitle() == Caption(file));
    EXPECT_EQ(Window.Graph().VertexCount, count);
    EXPECT_FALSE(Window->HasUnsavedChanges());
    EXPECT_FALSE(Window.Asking()) << "a question asked of the old graph goes with it";
    EXPECT_FALSE(Window.Panel()->isVisible());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(RecentFiles().Files().front(), file);
    ++count;
    // The next place has its panel open again.
    Window.Trigger("mEditProp");
    Window.Trigger("mPrint");
  }
  EXPECT_TRUE(Desk.Messages.empty());
}

// A dropped file opens where it lies and keeps its own folder: the current folder stays where
// it was, so graph.bmp is written there as before the drop, and a save writes the dropped file.
TEST_F(FileDropTest, ADropLeavesTheCurrentFolderWhereItWas) {
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(Folder.mkpath(U("here")));
  ASSERT_TRUE(Folder.mkpath(U("there")));
  const QString here = Folder.filePath(U("here"));
  const QString there = Folder.filePath(U("there"));
  QDir::setCurrent(here);
  const QString dropped = GraphFile(U("there/c.tgr"), 2);
  MakeUnsavedGraph();
  Window.Trigger("mSave");
  ASSERT_TRUE(QFile::exists(here + U("/new.tgr")));

  ASSERT_TRUE(Drag(Window.Picture(), *Files({dropped})).Dropped);
  WAIT_UNTIL(Window->windowTitle() == Caption(dropped));
  EXPECT_EQ(QDir::current().canonicalPath(), QDir(here).canonicalPath());
  Window.Trigger("mCopy");
  EXPECT_TRUE(QFile::exists(here + U("/graph.bmp")));
  EXPECT_FALSE(QFile::exists(there + U("/graph.bmp")));
  Window.Trigger("mEditOn");
  Window.Trigger("mSave");
  EXPECT_FALSE(QFile::exists(there + U("/new.tgr")));
  EXPECT_FALSE(Window->HasUnsavedChanges());
  EXPECT_TRUE(Desk.Messages.empty());
  QDir::setCurrent(previous);
}

TEST_F(FileDropTest, TheSaveQuestionComesFirstAndCancelKeepsTheGraph) {
  MakeUnsavedGraph();
  Window.Trigger("mOrient");  // a step to take back
  ASSERT_TRUE(Window.Action("mUndo")->isEnabled());
  const QString file = GraphFile("graph.tgr", 6);

  Desk.Answers = {Answer::Cancel};
  EXPECT_TRUE(Drag(Window.Picture(), *Files({file})).Dropped);
  WAIT_UNTIL(Desk.Messages.size() == 1);
  EXPECT_EQ(Desk.Messages[0].Text, U("Сохранить изменения в файле \nnew.tgr ?"));
  EXPECT_EQ(Desk.Messages[0].Buttons, MessageButtons::YesNoCancel);
  QTest::qWait(0);
  EXPECT_EQ(Window.Graph().VertexCount, 3);
  EXPECT_TRUE(Window->HasUnsavedChanges());
  EXPECT_EQ(Window->windowTitle(), Caption("new.tgr"));
  EXPECT_TRUE(RecentFiles().Files().isEmpty());
  EXPECT_TRUE(Window.Action("mUndo")->isEnabled()) << "the graph keeps its history";

  Desk.Answers = {Answer::No};
  EXPECT_TRUE(Drag(Window.Picture(), *Files({file})).Dropped);
  WAIT_UNTIL(Window->windowTitle() == Caption(file));
  EXPECT_EQ(Desk.Messages.size(), 2u);
  EXPECT_EQ(Window.Graph().VertexCount, 6);
  EXPECT_FALSE(Window->HasUnsavedChanges());
  EXPECT_FALSE(Window.Action("mUndo")->isEnabled()) << "the dropped file starts a history afresh";
}

TEST_F(FileDropTest, AFileTheLoadRefusesIsReportedAndTheGraphStays) {
  const QString graph = GraphFile("graph.tgr", 4);
  Desk.OpenNames = {graph};
  Window.Trigger("mLoad");
  const QString text = Folder.filePath("notes.tgr");
  WriteBytes(text.toStdString(), "these are not a graph\n");

  EXPECT_TRUE(Drag(Window.Picture(), *Files({text})).Dropped);
  WAIT_UNTIL(Desk.Messages.size() == 1);
  EXPECT_TRUE(Desk.Messages[0].Text.contains(text)) << Desk.Messages[0].Text.toStdString();
  EXPECT_EQ(Window->windowTitle(), Caption(graph));
  EXPECT_EQ(Window.Graph().VertexCount, 4);
  EXPECT_EQ(RecentFiles().Files(), QStringList({graph}));
}

TEST_F(FileDropTest, AnythingButOneLocalFileIsRefusedAndChangesNothing) {
  MakeUnsavedGraph();
  const QString a = GraphFile("a.tgr", 4);
  const QString b = GraphFile("b.tgr", 5);
  ASSERT_TRUE(Folder.mkdir("folder.tgr"));
  const QString folder = Folder.filePath("folder.tgr");

  const auto urls = [](const QList<QUrl>& list) {
    auto data = std::make_unique<QMimeData>();
    data->setUrls(list);
    return data;
  };
  auto text = std::make_unique<QMimeData>();
  text->setText(a);
  struct Case {
    const char* What;
    std::unique_ptr<QMimeData> Data;
    Qt::DropActions Offered;
  };
  std::vector<Case> cases;
  cases.push_back({"two files", Files({a, b}), Qt::CopyAction});
  cases.push_back({"a folder", Files({folder}), Qt::CopyAction});
  cases.push_back({"a file on the web", urls({QUrl("https://example.org/a.tgr")}), Qt::CopyAction});
  cases.push_back({"no url at all", urls({}), Qt::CopyAction});
  cases.push_back({"the file's name as text", std::move(text), Qt::CopyAction});
  // A source that would delete what it hands over.
  cases.push_back({"a move only", Files({a}), Qt::MoveAction});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const DragOutcome outcome = Drag(Window.Picture(), *c.Data, QPoint(10, 10), c.Offered);
    EXPECT_FALSE(outcome.Entered);
    EXPECT_FALSE(outcome.Dropped);
  }
  QTest::qWait(0);
  EXPECT_TRUE(Desk.Messages.empty()) << "not even the save question";
  EXPECT_EQ(Window.Graph().VertexCount, 3);
  EXPECT_TRUE(Window->HasUnsavedChanges());
  EXPECT_EQ(Window->windowTitle(), Caption("new.tgr"));
  EXPECT_TRUE(QFile::exists(a));
  EXPECT_TRUE(RecentFiles().Files().isEmpty());

  // A link is a reading too.
  Desk.Answers = {Answer::No};
  const DragOutcome linked = Drag(Window.Picture(), *Files({a}), QPoint(10, 10), Qt::LinkAction);
  EXPECT_TRUE(linked.Dropped);
  EXPECT_EQ(linked.Action, Qt::LinkAction);
  WAIT_UNTIL(Window->windowTitle() == Caption(a));
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
