// The File menu and closing, driven through the real windows, the prompt panel and the
// scripted desktop: new graph, load, save, save as, the save, replace and quit questions.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/work_window.h"
#include "ui/shell/main_form.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

QString Utf8(const char* text) {
  return QString::fromUtf8(text);
}

// Messages are compared whole, so the line break before the name counts. For a document without a
// name the caller passes an empty string and the rest of the text stays the same.
QString SaveQuestion(const QString& name) {
  return Utf8("Сохранить изменения в файле \n") + name + Utf8(" ?");
}

QString ReplaceQuestion(const QString& name) {
  return Utf8("Файл ") + name + Utf8(" уже существует. Заменить его?");
}

QString Caption(int number, const QString& name) {
  return Utf8("Дугомер. Окно №") + QString::number(number) + " - " + name;
}

// Writes a graph file of n vertices on a row with an edge 1 - 2 of weight 5.
void WriteGraphFile(const QString& name, int n) {
  PolyGraph g;
  g.Undirected = true;
  for (int i = 0; i < n; ++i) {
    g.AddVertex(40 + 60 * i, 50);
  }
  g.ComputeExtents();
  g.FillMatrix(g.Weights, NoEdge);
  g.SetEdge(0, 1, 5, 0);
  ASSERT_TRUE(g.SaveToFile(name.toStdString()));
}

// The vertex count stored in a graph file, -1 when it cannot be read.
int VertexCountIn(const QString& name) {
  PolyGraph g;
  return g.LoadFromFile(name.toStdString()) ? g.VertexCount : -1;
}

// The document's name as the caption shows it.
QString ShownName(const WorkWindow& window) {
  // Takes what follows the first " - ", so a name that holds the same separator stays whole: "Окно
  // №1 - a - b.tgr" gives "a - b.tgr". Without a separator the result is empty.
  return window->windowTitle().section(QStringLiteral(" - "), 1);
}

// Runs a test against a real shell whose dialogs are played by Desk. Answers and file names have
// to be queued before a command is triggered, because its dialogs take them while Trigger is still
// running; the messages shown are read from Desk.Messages afterwards. Relative names such as
// "new.tgr" land in the test's own scratch folder, which is made the current one.
class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder = QString::fromStdString(
        ScratchFolder(std::string("document_") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Remembered before the switch, because loading and saving also move the current folder of the
    // whole process, and the next test must not start in a folder left over from this one.
    PreviousFolder = QDir::currentPath();
    // The commands write "new.tgr" and the scratch file into the current directory.
    QDir::setCurrent(Folder);
    Shell = std::make_unique<TMainForm>(Desk, false);
    Window = WorkWindow(Shell->Window(1));
    ASSERT_NE(Window.get(), nullptr);
    Show(Window);
  }
  void TearDown() override {
    // The shell goes while the scratch folder is still the current one; after that the process
    // returns to where SetUp found it.
    Shell.reset();
    QDir::setCurrent(PreviousFolder);
  }

  static void Show(const WorkWindow& window) {
    window->show();
    // The window is exposed through the event loop, so show() alone is not enough before mouse
    // events are sent to it or its visibility is checked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // The window opened takes a free number: 2 while window 1 is open, and 1 again once window 1 has
  // been closed. Tests also call this so that closing window 1 does not bring up the question
  // about ending the program.
  void NewWindow() { Shell->findChild<QAction*>("New")->trigger(); }

  // A new graph of count vertices: F4 and the count answered.
  void NewGraph(const WorkWindow& window, int count) {
    window.Trigger("mNew");
    ASSERT_TRUE(window.Asking());
    // The question is read while the prompt is still open. If the document has unsaved changes,
    // the caller must queue an answer to the save question first, or the count is not what gets
    // asked next.
    LastQuestion = window.Vopros()->text();
    window.Answer(QString::number(count));
    ASSERT_FALSE(window.Asking());
  }

  // The outcome is not checked here, since tests also load files that must be refused. With
  // unsaved changes in the window, the answer to the save question has to be queued beforehand.
  void Load(const WorkWindow& window, const QString& name) {
    Desk.OpenNames.push_back(name);
    window.Trigger("mLoad");
  }

  // A loaded document with an unsaved change: one more vertex, editing started.
  void LoadAndChange(const WorkWindow& window, const QString& name) {
    WriteGraphFile(name, 2);
    if (window->HasUnsavedChanges()) {
      Desk.Answers.push_back(Answer::No);  // the edits of the case before are dropped
    }
    Load(window, name);
    ASSERT_EQ(ShownName(window), name);
    ASSERT_FALSE(window->HasUnsavedChanges());
    // The file holds 2 vertices and the window now has 3, so a later VertexCountIn tells whether
    // the change reached the disk: 3 means saved, 2 means it did not.
    window.Graph().AddVertex(200, 200);
    // The vertex was put into the graph directly, past the window's commands. Turning editing on
    // is enough to make the window report unsaved changes, as the Save As test shows by using it
    // alone.
    window.Trigger("mEditOn");
    ASSERT_TRUE(window->HasUnsavedChanges());
  }

  // Declared before Shell, so it is destroyed after it: the shell is constructed on this desktop
  // and must not outlive it.
  ScriptedDesktop Desk;
  std::unique_ptr<TMainForm> Shell;
  WorkWindow Window;
  QString Folder;
  QString PreviousFolder;
  QString LastQuestion;
};

TEST_F(DocumentTest, ANewGraphOfTwoVerticesLiesInItsRangesUndirectedAndUnsaved) {
  const int width = Window->OffscreenPicture().width();
  const int height = Window->OffscreenPicture().height();
  // Positions are checked against ranges and not exact values, so the layout is made several times
  // over.
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    if (round > 0) {
      Desk.Answers = {Answer::No};  // the save question about the previous new graph
    }
    NewGraph(Window, 2);
    const PolyGraph& g = Window.Graph();
    ASSERT_EQ(g.VertexCount, 2);
    EXPECT_EQ(LastQuestion, Text(PromptTexts[VertexCountPrompt]));
    // The ranges grow with the vertex's number. In a picture of 800 by 400, x1 is 240 and x2 is
    // 480: the first vertex lies within X 30 to 269 and Y 30 to 129, the second within X 30 to 509
    // and Y 30 to 229.
    const int x1 = static_cast<int>(std::nearbyint(0.3 * width));
    const int x2 = static_cast<int>(std::nearbyint(0.6 * width));
    EXPECT_GE(g.Vertices[0].X, 30);
    EXPECT_LE(g.Vertices[0].X, 29 + x1);
    EXPECT_GE(g.Vertices[0].Y, 30);
    EXPECT_LE(g.Vertices[0].Y, 29 + height / 4);
    EXPECT_GE(g.Vertices[1].X, 30);
    EXPECT_LE(g.Vertices[1].X, 29 + x2);
    EXPECT_GE(g.Vertices[1].Y, 30);
    EXPECT_LE(g.Vertices[1].Y, 29 + height / 2);
    EXPECT_TRUE(g.Undirected);
    EXPECT_EQ(g.EdgeCount, 0);
    EXPECT_FALSE(g.HasCosts);
    EXPECT_EQ(g.Weights[0][1], NoEdge);
    EXPECT_EQ(g.Weights[1][0], NoEdge);
    EXPECT_TRUE(g.Editing);
    EXPECT_TRUE(Window->HasUnsavedChanges());
    EXPECT_EQ(ShownName(Window), Utf8("new.tgr"));
    EXPECT_EQ(Window->windowTitle(), Caption(1, Utf8("new.tgr")));
    EXPECT_EQ(Window.Status(0), Utf8("Нет матрицы стоимостей; "));
    EXPECT_EQ(Window.Status(1), Utf8("Граф"));
    EXPECT_EQ(Window.Status(2), Utf8("Кол-во вершин = 2"));
    EXPECT_EQ(Window.Status(3), Utf8("Кол-во ребер = 0"));
    EXPECT_TRUE(Window.Action("mSave")->isEnabled());
    EXPECT_FALSE(Window.Menu("mAlgor")->isEnabled()) << "the new graph opens in editing mode";
  }
  EXPECT_EQ(
      QDir(Folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
      QStringList())
      << "a new graph writes no file, nothing is saved unasked";
}

// Whatever is named like the old scratch file stays as it was: a new graph touches no file.
TEST_F(DocumentTest, ANewGraphNeverWritesThroughALinkNamedLikeTheScratchFile) {
  const QString victim = QDir(Folder).filePath(Utf8("victim.txt"));
  const QString scratch = QDir(Folder).filePath(Utf8("newgraph.tgr.bak"));
  {
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the user's own text");
  }
  // The link's target is a relative name, resolved from the folder the link lies in, so it leads
  // to the victim file. Writing to the scratch name would go through it and change the user's
  // text, which is read back below.
  ASSERT_TRUE(QFile::link(Utf8("victim.txt"), scratch));
  NewGraph(Window, 3);
  ASSERT_EQ(Window.Graph().VertexCount, 3);
  QFile file(victim);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("the user's own text"));
  EXPECT_EQ(QFileInfo(scratch).symLinkTarget(), victim);
  // The listing comes sorted by name. Two entries and no others also show that "new.tgr", the name
  // the document now bears, has not been written.
  EXPECT_EQ(QDir(Folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            (QStringList{Utf8("newgraph.tgr.bak"), Utf8("victim.txt")}));
}

TEST_F(DocumentTest, TheVertexCountPromptRefusesAnswersOutsideTwoToTen) {
  // The refused answers, then one that is accepted, all in the same prompt.
  Window.Trigger("mNew");
  // 1 lies below the range, 11 above it and x is no number. After each of them the prompt must
  // still be open and the graph still empty.
  for (const char* refused : {"1", "11", "x"}) {
    Window.Answer(Utf8(refused));
    ASSERT_TRUE(Window.Asking()) << refused;
    EXPECT_EQ(Window.Graph().VertexCount, 0);
  }
  // Leading zeros are accepted: the answer counts as 7.
  Window.Answer(Utf8("007"));
  EXPECT_FALSE(Window.Asking());
  ASSERT_EQ(Window.Graph().VertexCount, 7);
  ASSERT_EQ(Desk.Messages.size(), 3u);
  // The messages stand in the order of the refused answers. The accepted 007 adds none, hence
  // three in all.
  EXPECT_EQ(Desk.Messages[0].Text, Text(NumberTooSmallText) + "1");
  EXPECT_EQ(Desk.Messages[1].Text, Text(ErrorTexts[VertexCountError]) + "10");
  EXPECT_EQ(Desk.Messages[2].Text, Text(ErrorTexts[NotANumberError]));
  EXPECT_EQ(ShownName(Window), Utf8("new.tgr"));
}

TEST_F(DocumentTest, ACancelledNewChangesNothingNotEvenTheName) {
  WriteGraphFile(Utf8("kept.tgr"), 3);
  Load(Window, Utf8("kept.tgr"));
  // A copy, taken before the command, so that there is something to compare the graph with after
  // the cancel.
  const ContMatrix weights = Window.Graph().Weights;
  Window.Trigger("mNew");
  ASSERT_TRUE(Window.Asking());
  QTest::mouseClick(Window.NotGo(), Qt::LeftButton);
  EXPECT_EQ(ShownName(Window), Utf8("kept.tgr"));
  EXPECT_EQ(Window->windowTitle(), Caption(1, Utf8("kept.tgr")));
  EXPECT_EQ(Window.Graph().VertexCount, 3);
  EXPECT_EQ(Window.Graph().Weights, weights);
  EXPECT_FALSE(Window->HasUnsavedChanges());
  // The next Save still writes the document's own file, never "new.tgr".
  Window.Graph().AddVertex(300, 300);
  // The added vertex marks the write: kept.tgr goes from 3 vertices to 4, while a save under the
  // wrong name would leave it at 3 and create "new.tgr".
  Window.Trigger("mSave");
  EXPECT_FALSE(QFileInfo::exists(Utf8("new.tgr")));
  EXPECT_EQ(VertexCountIn(Utf8("kept.tgr")), 4);
}

TEST_F(DocumentTest, SaveAsAppendsTgrUnlessTheNameEndsExactlyInIt) {
  struct Case {
    const char* Chosen;
    const char* Saved;
  };
  // The ending is compared with regard to case: "graph.TGR" does not count as ending in .tgr and
  // becomes "graph.TGR.tgr", while "other.tgr" is kept as chosen.
  const Case cases[] = {
      {"graph", "graph.tgr"}, {"graph.TGR", "graph.TGR.tgr"}, {"other.tgr", "other.tgr"}};
  NewGraph(Window, 3);
  QString proposed = Utf8("new.tgr");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Chosen);
    // The save of the round before cleared the unsaved state. Editing is turned on again so that
    // the check after this save has something to show.
    Window.Trigger("mEditOn");
    const QString chosen = QDir(Folder).absoluteFilePath(Utf8(c.Chosen));
    const QString saved = QDir(Folder).absoluteFilePath(Utf8(c.Saved));
    Desk.SaveNames.push_back(chosen);
    Window.Trigger("mSaveAs");
    // The dialog has to propose the document's present name: "new.tgr" at first, then the full
    // path that the round before was saved under, with its added ending.
    EXPECT_EQ(Desk.ProposedSaveNames.back(), proposed);
    EXPECT_EQ(ShownName(Window), saved);
    EXPECT_EQ(VertexCountIn(saved), 3);
    EXPECT_FALSE(Window->HasUnsavedChanges());
    EXPECT_EQ(Window->windowTitle(), Caption(1, saved));
    proposed = saved;
  }
  EXPECT_FALSE(QFileInfo::exists(QDir(Folder).absoluteFilePath(Utf8("graph"))));
  EXPECT_FALSE(QFileInfo::exists(QDir(Folder).absoluteFilePath(Utf8("graph.TGR"))));

  // A cancelled dialog leaves everything as it was.
  Window.Trigger("mEditOn");
  Desk.SaveNames.push_back(std::nullopt);
  Window.Trigger("mSaveAs");
  EXPECT_EQ(ShownName(Window), proposed);
  EXPECT_TRUE(Window->HasUnsavedChanges());
}

TEST_F(DocumentTest, TheSaveQuestionGuardsNewLoadCloseAndExit) {
  enum class Command { New, Load, Close, Exit };
  struct Case {
    const char* Name;
    Command Run;
    Answer Reply;
  };
  const Case cases[] = {
      {"new yes", Command::New, Answer::Yes},
      {"new no", Command::New, Answer::No},
      {"new cancel", Command::New, Answer::Cancel},
      {"load yes", Command::Load, Answer::Yes},
      {"load no", Command::Load, Answer::No},
      {"load cancel", Command::Load, Answer::Cancel},
      {"close yes", Command::Close, Answer::Yes},
      {"close no", Command::Close, Answer::No},
      {"close cancel", Command::Close, Answer::Cancel},
      {"exit yes", Command::Exit, Answer::Yes},
      {"exit no", Command::Exit, Answer::No},
      {"exit cancel", Command::Exit, Answer::Cancel},
  };
  // A second window keeps the close from asking the quit question.
  NewWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Show(Window);
    const QString name = QDir(Folder).absoluteFilePath(Utf8("doc.tgr"));
    // In "load cancel" the open dialog does not come up, so its queued entry is left over. Without
    // the clearing, the next case's load would take that cancelled choice instead of doc.tgr.
    Desk.OpenNames.clear();
    LoadAndChange(Window, name);
    // Loading may itself have asked about the edits of the case before. Cleared here, the first
    // message is the one from the command under test.
    Desk.Messages.clear();
    Desk.Answers = {c.Reply};
    bool countAsked = false;
    switch (c.Run) {
      case Command::New:
        Window.Trigger("mNew");
        // Read before the prompt is cancelled, as it would be false afterwards in every case. The
        // cancel keeps the document from being replaced, so that its state can be checked below.
        countAsked = Window.Asking();
        Window.Prompt()->Cancel();
        break;
      case Command::Load:
        // The open dialog is cancelled, which leaves the document in place. What matters is
        // whether the dialog was reached: it takes this entry from the queue, and the check
        // further down looks for an empty queue.
        Desk.OpenNames = {std::nullopt};
        Window.Trigger("mLoad");
        break;
      case Command::Close:
        Window->close();
        break;
      case Command::Exit:
        Desk.Answers.push_back(Answer::No);  // the shell's own question: stay
        Window.Trigger("mExitAll");
        break;
    }
    ASSERT_FALSE(Desk.Messages.empty());
    const ShownMessage& asked = Desk.Messages.front();
    EXPECT_EQ(asked.Text, SaveQuestion(name));
    EXPECT_EQ(asked.Icon, MessageIcon::Warning);
    EXPECT_EQ(asked.Buttons, MessageButtons::YesNoCancel);
    const bool goesOn = c.Reply != Answer::Cancel;
    EXPECT_EQ(VertexCountIn(name), c.Reply == Answer::Yes ? 3 : 2);
    // No also leaves the changes in the window, because here no command goes on to replace the
    // document: the prompt and the open dialog are cancelled, the shell stays, and a closed window
    // is just hidden and can still be read.
    EXPECT_EQ(Window->HasUnsavedChanges(), c.Reply != Answer::Yes);
    switch (c.Run) {
      case Command::New:
        EXPECT_EQ(countAsked, goesOn) << "the vertex count is asked only after it";
        break;
      case Command::Load:
        EXPECT_EQ(Desk.OpenNames.empty(), goesOn);
        break;
      case Command::Close:
        EXPECT_EQ(Window->isVisible(), !goesOn);
        break;
      case Command::Exit:
        EXPECT_EQ(Desk.Messages.size(), goesOn ? 2u : 1u) << "the shell asks only after it";
        EXPECT_FALSE(Shell->IsEnding());
        break;
    }
    if (!Window->isVisible()) {
      // A new window 1 for the next case.
      NewWindow();
      Window = WorkWindow(Shell->Window(1));
    }
  }
}

// A graph that was never named: a double click in a fresh window starts editing it; Yes to the
// save question then asks for a name, as Save As does, instead of writing a file without one.
TEST_F(DocumentTest, SavingADocumentWithoutANameAsksForOne) {
  NewWindow();  // no quit question when window 1 closes
  Show(Window);
  QTest::mouseDClick(Window.Picture(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 150));
  ASSERT_TRUE(Window->HasUnsavedChanges());
  const QString chosen = QDir(Folder).absoluteFilePath(Utf8("named"));
  Desk.Answers = {Answer::Yes};
  Desk.SaveNames.push_back(chosen);
  Window.Trigger("mExiter");
  ASSERT_EQ(Desk.Messages.size(), 1u) << "the save question alone, no question about a file";
  // The document has no name yet, so the question is the usual text with nothing where the name
  // would stand, and the dialog proposes an empty name as well.
  EXPECT_EQ(Desk.Messages[0].Text, SaveQuestion(QString()));
  EXPECT_EQ(Desk.ProposedSaveNames, QStringList({QString()}));
  // The double click began editing but added no vertex. A count of 0 means that the file exists
  // and can be read; a missing file would give -1.
  EXPECT_EQ(VertexCountIn(chosen + ".tgr"), 0);
  EXPECT_TRUE(Window->isHidden());

  // A cancelled dialog keeps the window and its changes.
  WorkWindow second(Shell->Window(2));
  QTest::mouseDClick(second.Picture(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 150));
  // Window 1 is closed by now, so window 2 would be the last one. Another window is opened before
  // the exit to keep the quit question away.
  NewWindow();
  Desk.Messages.clear();
  Desk.Answers = {Answer::Yes};
  Desk.SaveNames.push_back(std::nullopt);
  second.Trigger("mExiter");
  EXPECT_EQ(Desk.Messages.size(), 1u);
  EXPECT_TRUE(second->isVisible());
  EXPECT_TRUE(second->HasUnsavedChanges());
}

TEST_F(DocumentTest, SavingANewGraphAsksBeforeReplacingAFileItDidNotComeFrom) {
  NewGraph(Window, 2);
  Window.Trigger("mSave");  // F2 on a new graph writes "new.tgr" without a dialog
  EXPECT_TRUE(Desk.Messages.empty());
  EXPECT_EQ(VertexCountIn(Utf8("new.tgr")), 2);
  EXPECT_FALSE(Window->HasUnsavedChanges());
  // Its own file is replaced without a question.
  Window.Trigger("mEditOn");
  Window.Trigger("mSave");
  EXPECT_TRUE(Desk.Messages.empty());
  EXPECT_FALSE(Window->HasUnsavedChanges());

  // The graph before was just saved, so no save question comes. The new one bears the same name
  // "new.tgr", but the file on disk came from the first graph, and its 2 vertices against 3 tell
  // which of them the file holds.
  NewGraph(Window, 3);
  Desk.Answers = {Answer::No};
  Window.Trigger("mSave");
  ASSERT_EQ(Desk.Messages.size(), 1u);
  EXPECT_EQ(Desk.Messages[0].Text, ReplaceQuestion(Utf8("new.tgr")));
  EXPECT_EQ(Desk.Messages[0].Buttons, MessageButtons::YesNo);
  EXPECT_EQ(VertexCountIn(Utf8("new.tgr")), 2) << "the first graph survives";
  EXPECT_TRUE(Window->HasUnsavedChanges());

  Desk.Answers = {Answer::Yes};
  Window.Trigger("mSave");
  EXPECT_EQ(VertexCountIn(Utf8("new.tgr")), 3);
  EXPECT_FALSE(Window->HasUnsavedChanges());
}

TEST_F(DocumentTest, ClosingTheLastWindowAsksWhetherToEndTheProgram) {
  struct Case {
    const char* Name;
    Answer Quit;
    bool Hidden;
    bool Ending;
  };
  // Offscreen there is no notification area for the program to live on in, so "Нет" keeps the
  // window (with one, it hides the window: tests/x11/tray_test.cpp).
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  const Case cases[] = {{"yes", Answer::Yes, true, true},
                        {"no", Answer::No, false, false},
                        {"cancel", Answer::Cancel, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Yes ends the shell, so each case gets one of its own. Window has to be taken anew right
    // after, since the one held belonged to the shell being replaced.
    Shell = std::make_unique<TMainForm>(Desk, false);
    Window = WorkWindow(Shell->Window(1));
    Show(Window);
    LoadAndChange(Window, Utf8("last.tgr"));
    Desk.Messages.clear();
    // Taken in this order: No drops the edits, then the second answer goes to the question whether
    // to end the program.
    Desk.Answers = {Answer::No, c.Quit};
    Window.Trigger("mExiter");
    ASSERT_EQ(Desk.Messages.size(), 2u);
    EXPECT_EQ(Desk.Messages[0].Text, SaveQuestion(Utf8("last.tgr")));
    EXPECT_EQ(Desk.Messages[1].Text, Text(PromptTexts[QuitQuestion]));
    EXPECT_EQ(Desk.Messages[1].Icon, MessageIcon::Warning);
    EXPECT_EQ(Desk.Messages[1].Buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(Window->isHidden(), c.Hidden);
    EXPECT_EQ(Shell->IsEnding(), c.Ending);
    EXPECT_EQ(Shell->WindowCount(), c.Hidden ? 0 : 1);
  }

  // With another window open only the save question comes.
  Shell = std::make_unique<TMainForm>(Desk, false);
  NewWindow();
  Window = WorkWindow(Shell->Window(1));
  Show(Window);
  LoadAndChange(Window, Utf8("last.tgr"));
  Desk.Messages.clear();
  Desk.Answers = {Answer::No};
  Window.Trigger("mExiter");
  ASSERT_EQ(Desk.Messages.size(), 1u);
  EXPECT_EQ(Desk.Messages[0].Text, SaveQuestion(Utf8("last.tgr")));
  EXPECT_TRUE(Window->isHidden());
  // Window 2 is the one left. Number 1 is free again, and the program was not asked about ending
  // because a window remained.
  EXPECT_EQ(Shell->WindowCount(), 1);
  EXPECT_FALSE(Shell->IsWindowUsed(1));
}

TEST_F(DocumentTest, ClosingTheWindowEndsAPromptThatWaitsInIt) {
  NewWindow();  // no quit question
  Window.Trigger("mNew");
  ASSERT_TRUE(Window.Asking());
  // The answer is typed but not accepted, so a prompt that survived the closing would have a valid
  // count to make a graph from.
  Window.Otvet()->setText(Utf8("4"));
  Window.Trigger("mExiter");
  EXPECT_TRUE(Window->isHidden());
  // Nothing is left to accept.
  Window.Prompt()->Accept();
  EXPECT_FALSE(Window.Asking());
  EXPECT_EQ(Window.Graph().VertexCount, 0) << "the cancelled prompt made no graph";
}

// A question belongs to the document it was asked for: New, Load and closing the window drop
// it, and its answer never reaches another document.
TEST_F(DocumentTest, AQuestionLeftOpenNeverReachesAnotherDocument) {
  enum class Then { Load, New, Close };
  for (const Then then : {Then::Load, Then::New, Then::Close}) {
    SCOPED_TRACE(static_cast<int>(then));
    NewWindow();  // no quit question when window 1 closes
    WorkWindow window(Shell->Window(1));
    Show(window);
    WriteGraphFile(Utf8("first.tgr"), 3);
    WriteGraphFile(Utf8("second.tgr"), 3);
    Desk.Answers.clear();
    if (window->HasUnsavedChanges()) {
      Desk.Answers.push_back(Answer::No);
    }
    Load(window, Utf8("first.tgr"));
    // A capacity question for an arc 2 -> 3, left open.
    window.Trigger("mEditOn");
    // No vertex is selected as the start, so the left click below is a fresh choice and not the
    // continuation of an earlier one.
    window.Graph().SelFirst = -1;
    const auto place = [&window](int v) {
      const Point p = window.Graph().VertexPoint(v);
      return QPoint(p.x, p.y);
    };
    // The left button with Shift picks the start of the arc and the right button its end. Indexes
    // 1 and 2 are the vertices shown as 2 and 3, a pair that no edge joins in the files written
    // above, so a weight at [1][2] could come from this question alone.
    QTest::mousePress(window.Picture(), Qt::LeftButton, Qt::ShiftModifier, place(1));
    QTest::mouseRelease(window.Picture(), Qt::LeftButton, Qt::ShiftModifier, place(1));
    QTest::mousePress(window.Picture(), Qt::RightButton, Qt::ShiftModifier, place(2));
    QTest::mouseRelease(window.Picture(), Qt::RightButton, Qt::ShiftModifier, place(2));
    ASSERT_TRUE(window.Asking());
    ASSERT_EQ(window.Vopros()->text(), Text(PromptTexts[CapacityPrompt]));
    window.Otvet()->setText(Utf8("6"));

    Desk.Answers = {Answer::No};  // the changes of the first document are dropped
    switch (then) {
      case Then::Load:
        Load(window, Utf8("second.tgr"));
        ASSERT_EQ(ShownName(window), Utf8("second.tgr"));
        break;
      case Then::New:
        window.Trigger("mNew");
        ASSERT_EQ(window.Vopros()->text(), Text(PromptTexts[VertexCountPrompt]));
        // Three vertices, as in second.tgr, so that indexes 1 and 2 exist in the new graph too and
        // a stray capacity of 6 would have a place to show up.
        window.Answer(Utf8("3"));
        break;
      case Then::Close:
        window->close();
        ASSERT_TRUE(window->isHidden());
        break;
    }
    // Nothing waits, and a late "Принять" finds nothing to answer.
    EXPECT_FALSE(window.Prompt()->IsAsking());
    window.Prompt()->Accept();
    // Both directions are looked at, as an undirected graph keeps an edge in both. After a close
    // the window's graph can still be read.
    EXPECT_EQ(window.Graph().Weights[1][2], NoEdge);
    EXPECT_EQ(window.Graph().Weights[2][1], NoEdge);
    if (then == Then::Load) {
      EXPECT_FALSE(window->HasUnsavedChanges()) << "the loaded document is as read";
    }
    // Starts the next round from a shell with a single window, whatever this round opened, closed
    // or left unsaved.
    Shell = std::make_unique<TMainForm>(Desk, false);
  }
}

TEST_F(DocumentTest, ARefusedLoadLeavesTheDocumentAsItWas) {
  WriteGraphFile(Utf8("good.tgr"), 4);
  Load(Window, Utf8("good.tgr"));
  // Makes the document count as changed, so a load asks first. Each refusal below therefore gives
  // two messages: the save question, then the reason.
  Window.Trigger("mEditOn");
  const ContMatrix weights = Window.Graph().Weights;
  const QSize minimum = Window->minimumSize();
  const QString caption = Window->windowTitle();
  {
    QFile bad(Utf8("bad.tgr"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("abc\r\n1 2\r\n");
  }
  // One file has contents that cannot be read as a graph, the other does not exist.
  const char* refused[] = {"bad.tgr", "missing.tgr"};
  for (const char* name : refused) {
    SCOPED_TRACE(name);
    Desk.Messages.clear();
    Desk.Answers = {Answer::No};  // the save question
    Load(Window, Utf8(name));
    ASSERT_EQ(Desk.Messages.size(), 2u);
    EXPECT_EQ(Desk.Messages[1].Buttons, MessageButtons::Ok);
    EXPECT_FALSE(Desk.Messages[1].Text.isEmpty());
    const QString reason = Desk.Messages[1].Text;
    // One letter from А (U+0410) to я (U+044F) is enough; the wording itself is left open.
    EXPECT_TRUE(std::any_of(reason.begin(), reason.end(),
                            [](QChar c) { return c.unicode() >= 0x0410 && c.unicode() <= 0x044F; }))
        << "a Russian message: " << reason.toStdString();
    EXPECT_EQ(Window.Graph().VertexCount, 4);
    EXPECT_EQ(Window.Graph().Weights, weights);
    EXPECT_EQ(ShownName(Window), Utf8("good.tgr"));
    EXPECT_EQ(Window->windowTitle(), caption);
    EXPECT_EQ(Window->minimumSize(), minimum);
    // No allowed the edits to be dropped for the sake of the new document. As none was loaded,
    // they must still be there and still count as unsaved.
    EXPECT_TRUE(Window->HasUnsavedChanges());
  }
}

TEST_F(DocumentTest, ASaveThatCannotBeWrittenIsReportedAndTheDocumentStaysModified) {
  LoadAndChange(Window, Utf8("doc.tgr"));
  // A folder whose place is taken by a regular file cannot hold a new file, whoever runs.
  {
    QFile plain(Utf8("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  }
  Desk.SaveNames.push_back(QDir(Folder).absoluteFilePath(Utf8("plain/graph.tgr")));
  Window.Trigger("mSaveAs");
  ASSERT_EQ(Desk.Messages.size(), 1u);
  EXPECT_EQ(Desk.Messages[0].Buttons, MessageButtons::Ok);
  EXPECT_FALSE(Desk.Messages[0].Text.isEmpty());
  EXPECT_TRUE(Window->HasUnsavedChanges());
  EXPECT_EQ(ShownName(Window), Utf8("doc.tgr")) << "the document keeps its file";
  EXPECT_EQ(Window->windowTitle(), Caption(1, Utf8("doc.tgr")));

  // Its own file can no longer be written: a folder now stands in its place.
  ASSERT_TRUE(QFile::remove(Utf8("doc.tgr")));
  ASSERT_TRUE(QDir(Folder).mkdir(Utf8("doc.tgr")));
  Desk.Messages.clear();
  Window.Trigger("mSave");
  ASSERT_EQ(Desk.Messages.size(), 1u);
  EXPECT_EQ(Desk.Messages[0].Buttons, MessageButtons::Ok);
  EXPECT_TRUE(Window->HasUnsavedChanges());

  // Yes to the save question with a failing save does not go on to lose the changes.
  Desk.Messages.clear();
  Desk.Answers = {Answer::Yes};
  Window.Trigger("mNew");
  // The save question and then the report of the failed save. New must stop at that point, so no
  // vertex count is asked and the 3 vertices stay.
  EXPECT_EQ(Desk.Messages.size(), 2u);
  EXPECT_FALSE(Window.Asking());
  EXPECT_EQ(Window.Graph().VertexCount, 3);
  EXPECT_TRUE(Window->HasUnsavedChanges());
}

// The current folder follows a file only once it has been loaded or saved: a refused load and
// a Save As that fails or is declined leave it, so the next "new.tgr" goes where it went before.
TEST_F(DocumentTest, OnlyAFileLoadedOrSavedMovesTheCurrentFolder) {
  const QString elsewhere = QDir(Folder).filePath(Utf8("elsewhere"));
  const QString third = QDir(Folder).filePath(Utf8("third"));
  ASSERT_TRUE(QDir(Folder).mkdir(Utf8("elsewhere")));
  ASSERT_TRUE(QDir(Folder).mkdir(Utf8("third")));
  {
    QFile bad(elsewhere + Utf8("/bad.tgr"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("abc\r\n");
    QFile plain(elsewhere + Utf8("/plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  }
  WriteGraphFile(elsewhere + Utf8("/good.tgr"), 3);
  // The canonical path resolves links, so the comparison also holds when the scratch folder is
  // reached through one.
  const auto current = [] { return QDir::current().canonicalPath(); };
  const QString here = QDir(Folder).canonicalPath();

  Load(Window, elsewhere + Utf8("/bad.tgr"));
  ASSERT_EQ(Desk.Messages.size(), 1u) << "the refusal";
  EXPECT_EQ(current(), here);
  // The refused load left an empty document without changes, so no answer needs to be queued. The
  // save that follows shows in practice which folder a relative name goes to.
  NewGraph(Window, 2);
  Window.Trigger("mSave");
  EXPECT_EQ(VertexCountIn(QDir(Folder).filePath(Utf8("new.tgr"))), 2);
  EXPECT_FALSE(QFileInfo::exists(elsewhere + Utf8("/new.tgr")));

  Desk.Messages.clear();
  Desk.SaveNames.push_back(elsewhere + Utf8("/plain/graph.tgr"));
  Window.Trigger("mSaveAs");
  EXPECT_EQ(Desk.Messages.size(), 1u) << "the failed save";
  EXPECT_EQ(current(), here);
  Desk.Messages.clear();
  Desk.Answers = {Answer::No};  // do not replace elsewhere/good.tgr
  // The ending is added before the file is looked for, so "good" meets the existing good.tgr. That
  // file has 3 vertices and the document 2, so the count read below shows that it was not
  // replaced.
  Desk.SaveNames.push_back(elsewhere + Utf8("/good"));
  Window.Trigger("mSaveAs");
  EXPECT_EQ(Desk.Messages.size(), 1u) << "the replace question";
  EXPECT_EQ(current(), here);
  EXPECT_EQ(VertexCountIn(elsewhere + Utf8("/good.tgr")), 3);

  Load(Window, elsewhere + Utf8("/good.tgr"));
  EXPECT_EQ(Window.Graph().VertexCount, 3);
  // From here on the current folder is expected to move: first to the folder of the loaded file,
  // then to that of the saved one.
  EXPECT_EQ(current(), QDir(elsewhere).canonicalPath());
  Window.Trigger("mEditOn");
  Desk.SaveNames.push_back(third + Utf8("/saved.tgr"));
  Window.Trigger("mSaveAs");
  EXPECT_EQ(VertexCountIn(third + Utf8("/saved.tgr")), 3);
  EXPECT_EQ(current(), QDir(third).canonicalPath());
}

// A document keeps its file by its full path. A file handed over by a later start in another
// folder opens there without moving the current folder; so the next save of a graph saved
// before goes into its own file, and graph.bmp is written where it was. A file chosen in
// another window's Load dialog moves the current folder, and still each save goes to its file.
TEST_F(DocumentTest, ADocumentKeepsItsFileWhereverTheCurrentFolderGoes) {
  ASSERT_TRUE(QDir(Folder).mkdir(Utf8("other")));
  const QString other = QDir(Folder).filePath(Utf8("other"));
  const QString handed = other + Utf8("/c.tgr");
  WriteGraphFile(handed, 2);
  const auto current = [] { return QDir::current().canonicalPath(); };
  const QString here = QDir(Folder).canonicalPath();
  const QString saved = QDir(Folder).filePath(Utf8("new.tgr"));

  NewGraph(Window, 3);
  Window.Trigger("mSave");
  ASSERT_EQ(VertexCountIn(saved), 3);

  Shell->OpenFiles({handed}, false);
  WorkWindow second(Shell->Window(2));
  ASSERT_NE(second.get(), nullptr);
  ASSERT_EQ(ShownName(second), handed);
  EXPECT_EQ(current(), here);
  second.Trigger("mCopy");
  EXPECT_TRUE(QFileInfo::exists(QDir(Folder).filePath(Utf8("graph.bmp"))));
  EXPECT_FALSE(QFileInfo::exists(other + Utf8("/graph.bmp")));

  // A vertex dragged in window 1, then F2.
  Window->activateWindow();
  const QPoint from = Window.Place(0);
  const QPoint to = from + QPoint(40, 30);
  Window.Press(Qt::LeftButton, from);
  Window.Move(to, Qt::LeftButton);
  Window.Release(Qt::LeftButton, to);
  const int movedX = Window.Graph().Vertices[0].X;
  Window.Trigger("mSave");
  EXPECT_FALSE(QFileInfo::exists(other + Utf8("/new.tgr")));
  PolyGraph back;
  ASSERT_TRUE(back.LoadFromFile(saved.toStdString()));
  EXPECT_EQ(back.Vertices[0].X, movedX);

  // The Load dialog of window 2 moves the current folder; window 1 saves into its file still.
  Load(second, handed);
  EXPECT_EQ(current(), QDir(other).canonicalPath());
  Window.Trigger("mEditOn");
  Window.Trigger("mSave");
  EXPECT_FALSE(QFileInfo::exists(other + Utf8("/new.tgr")));
  EXPECT_FALSE(Window->HasUnsavedChanges());
  EXPECT_EQ(Window->windowTitle(), Caption(1, Utf8("new.tgr")));
  EXPECT_TRUE(Desk.Messages.empty());
}

// A hand-written undirected file that fills one triangle of its matrix, or whose diagonal holds a
// number, is mended as it loads, by the Load dialog or from the command line alike: the window
// says once what it changed, and the counts, the picture and a save all take the mended graph.
TEST_F(DocumentTest, AMendedFileIsReportedOnceAndCountedAsMended) {
  const QString upper = QDir(Folder).filePath(Utf8("upper.tgr"));
  const QString loop = QDir(Folder).filePath(Utf8("loop.tgr"));
  {
    QFile file(upper);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "TRUE\r\n4\r\n10 10\r\n60 10\r\n110 10\r\n160 10\r\n"
        "0 0 1 0\r\n0 0 2 3\r\n0 0 0 0\r\n0 0 0 0\r\n");
    QFile looped(loop);
    ASSERT_TRUE(looped.open(QIODevice::WriteOnly));
    looped.write("FALSE\r\n2\r\n10 10\r\n60 10\r\n9 5\r\n0 0\r\n");
  }
  const struct {
    const char* Way;
    QString File;
    const char* Count;
  } cases[] = {
      {"the Load dialog", upper, "Кол-во ребер = 3"},
      {"the command line", upper, "Кол-во ребер = 3"},
      {"the Load dialog", loop, "Количество дуг = 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Way) + " " + c.File.toStdString());
    Desk.Messages.clear();
    WorkWindow window = Window;
    if (std::string(c.Way) == "the command line") {
      Shell->OpenFiles({c.File}, false);
      window = WorkWindow(Shell->Current());
    } else {
      Load(Window, c.File);
    }
    ASSERT_EQ(ShownName(window), c.File);
    ASSERT_EQ(Desk.Messages.size(), 1u);
    EXPECT_TRUE(Desk.Messages[0].Text.startsWith(Utf8("Файл «") + c.File +
                                                 Utf8("» прочитан с поправками:\n")))
        << Desk.Messages[0].Text.toStdString();
    EXPECT_EQ(Desk.Messages[0].Icon, MessageIcon::Information);
    EXPECT_EQ(window.Status(3), Utf8(c.Count));
    const PolyGraph& g = window.Graph();
    for (int i = 0; i < g.VertexCount; ++i) {
      EXPECT_FALSE(g.IsArc(i, i)) << i;
      for (int j = 0; j < g.VertexCount && g.Undirected; ++j) {
        EXPECT_EQ(g.Weights[i][j], g.Weights[j][i]) << i << "," << j;
      }
    }
  }
  EXPECT_EQ(Desk.Messages[0].Text,
            Utf8("Файл «") + loop +
                Utf8("» прочитан с поправками:\nчисло на диагонали — петля, а петля не дуга: "
                     "отброшено (петель: 1; первая у вершины 1)."));
  // F2 writes the mended graph back, without the loop.
  Window.Trigger("mSave");
  QFile written(loop);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().contains("\r\n0 5 \r\n0 0 \r\n"));
}

TEST_F(DocumentTest, ANewGraphWorksWhereTheScratchFileCannotBeWritten) {
  // A folder under the scratch name cannot be opened for writing as a file, whatever rights the
  // test runs with.
  ASSERT_TRUE(QDir(Folder).mkdir(Utf8("newgraph.tgr.bak")));
  NewGraph(Window, 4);
  const PolyGraph& g = Window.Graph();
  ASSERT_EQ(g.VertexCount, 4);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      // The diagonal is covered too: without edges, all 16 weights are NoEdge and all 16 costs are
      // 0.
      EXPECT_EQ(g.Weights[i][j], NoEdge) << i << "," << j;
      EXPECT_EQ(g.Costs[i][j], 0) << i << "," << j;
    }
  }
  EXPECT_TRUE(g.Undirected);
  EXPECT_TRUE(g.Ready);
  EXPECT_FALSE(g.HasCosts);
  EXPECT_EQ(g.EdgeCount, 0);
  EXPECT_TRUE(Window->HasUnsavedChanges());
  EXPECT_EQ(Window->windowTitle(), Caption(1, Utf8("new.tgr")));
  EXPECT_TRUE(Desk.Messages.empty());
}

TEST_F(DocumentTest, OneWindowsSaveLeavesAnotherWindowsEditsAlone) {
  NewWindow();
  WorkWindow second(Shell->Window(2));
  ASSERT_NE(second.get(), nullptr);
  Show(second);
  LoadAndChange(Window, Utf8("first.tgr"));
  // Each window gets a file of its own, with 2 vertices on disk and 3 in the window. After the
  // first window's save the counts must differ: 3 in first.tgr, still 2 in second.tgr.
  LoadAndChange(second, Utf8("second.tgr"));
  Window.Trigger("mSave");
  EXPECT_FALSE(Window->HasUnsavedChanges());
  EXPECT_EQ(VertexCountIn(Utf8("first.tgr")), 3);
  EXPECT_TRUE(second->HasUnsavedChanges());
  EXPECT_EQ(ShownName(second), Utf8("second.tgr"));
  EXPECT_EQ(VertexCountIn(Utf8("second.tgr")), 2);
  EXPECT_EQ(second->windowTitle(), Caption(2, Utf8("second.tgr")));
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
