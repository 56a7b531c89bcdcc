// Undo and redo of the changes to a document, driven through the real window with the mouse,
// the keys and the menus: every kind of step taken back and made again, a long random run of
// steps, the modified flag and the save question following the history, the captions and
// enabled states of the two items, the history waiting while a question waits, and the grid's
// editor leaving the two keys to the document.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/poly_graph.h"
#include "model/tgr_format.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/work_window.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

QString UndoCaption(const char* step) {
  return Text(MenuTexts::Undo.Caption) + Text(StepNames::QuoteStart) + Text(step) +
         Text(StepNames::QuoteEnd);
}

QString RedoCaption(const char* step) {
  return Text(MenuTexts::Redo.Caption) + Text(StepNames::QuoteStart) + Text(step) +
         Text(StepNames::QuoteEnd);
}

// What the window shows of its document, and the document as a .tgr file holds it.
struct Shown {
  std::string Bytes;
  QImage Picture;
  bool PanelShown = false;
  QString Title;
  QStringList Cells;  // every cell of the grid, row by row
  QString Editor;     // the in-place editor's text
  int Col = 0;
  int Row = 0;
  QString Caption;
  QSize MinimumSize;
  bool Editing = false;
  bool AlgorithmsOn = false;
  bool ImagesOn = false;
  int View = 0;
};

// The two agree in all that shows but the status bar, which shows the summary of the
// document shown (SummaryShown); the grid counts only while its panel shows.
testing::AssertionResult Same(const Shown& a, const Shown& b) {
#define DUGOMER_SAME(field)                                  \
  if (!(a.field == b.field)) {                               \
    return testing::AssertionFailure() << #field " differs"; \
  }
  DUGOMER_SAME(Bytes)
  DUGOMER_SAME(Picture)
  DUGOMER_SAME(PanelShown)
  DUGOMER_SAME(Title)
  if (a.PanelShown) {
    DUGOMER_SAME(Cells)
    DUGOMER_SAME(Editor)
    DUGOMER_SAME(Col)
    DUGOMER_SAME(Row)
  }
  DUGOMER_SAME(Caption)
  DUGOMER_SAME(MinimumSize)
  DUGOMER_SAME(Editing)
  DUGOMER_SAME(AlgorithmsOn)
  DUGOMER_SAME(ImagesOn)
  DUGOMER_SAME(View)
#undef DUGOMER_SAME
  return testing::AssertionSuccess();
}

// Four vertices far enough apart that the middle of each arc picks that arc: 1 - 2, 1 - 3 and
// 3 - 4, with costs.
PolyGraph Square(bool undirected) {
  PolyGraph g = GraphOf(undirected, {{100, 100}, {320, 100}, {100, 300}, {320, 300}},
                        {{0, 1, 4, 2}, {0, 2, 6, 1}, {2, 3, 8, 3}});
  g.HasCosts = true;
  return g;
}

class UndoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PreviousFolder = QDir::currentPath();
    Folder = QString::fromStdString(ScratchFolder(
        std::string("undo_") + testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A new graph's "new.tgr" and the flows' scratch file land here.
    QDir::setCurrent(Folder);
    Owned = ShowNewWindow(Desk);
    Form = WorkWindow(Owned.get());
  }
  void TearDown() override {
    Owned.reset();
    QDir::setCurrent(PreviousFolder);
  }

  // Loads the graph as the file it writes.
  void Load(const PolyGraph& graph) {
    const QString name = Folder + "/graph.tgr";
    ASSERT_TRUE(PolyGraph(graph).SaveToFile(name.toStdString()));
    ASSERT_TRUE(Form->LoadFile(name));
    ASSERT_FALSE(Form->HasUnsavedChanges());
    ASSERT_EQ(Form->HistoryIndex(), 0);
  }

  Shown TakeShown() const {
    Shown s;
    s.Bytes = FormatTgr(Form.Graph());
    s.Picture = Form->OffscreenPicture().copy();
    s.PanelShown = Form.Panel()->isVisible();
    s.Title = Form.MatrixLabel()->text();
    const MatrixGrid* grid = Form.Grid();
    for (int row = 0; row < grid->RowCount(); ++row) {
      for (int col = 0; col < grid->ColCount(); ++col) {
        s.Cells << grid->CellText(col, row);
      }
    }
    s.Editor = grid->Editor()->text();
    s.Col = grid->Col();
    s.Row = grid->Row();
    s.Caption = Form->windowTitle();
    s.MinimumSize = Form->minimumSize();
    s.Editing = Form.Graph().Editing;
    s.AlgorithmsOn = Form.Menu("mAlgor")->isEnabled();
    s.ImagesOn = Form.Menu("mImg")->isEnabled();
    s.View = Form.Graph().DisplayMode;
    return s;
  }

  std::string Bytes() const { return FormatTgr(Form.Graph()); }

  // The status bar shows the summary of the document: costs, kind, vertices, arcs or edges.
  testing::AssertionResult SummaryShown() const {
    const PolyGraph& g = Form.Graph();
    const QString expected[4] = {
        Text(g.HasCosts ? StatusLabels::HasCosts : StatusLabels::NoCosts),
        Text(g.Undirected ? StatusLabels::UndirectedKind : StatusLabels::DirectedKind),
        Text(StatusLabels::VertexCount) + QString::number(g.VertexCount),
        Text(g.Undirected ? StatusLabels::EdgeCount : StatusLabels::ArcCount) +
            QString::number(g.EdgeCount)};
    for (int panel = 0; panel < 4; ++panel) {
      if (Form.Status(panel) != expected[panel]) {
        return testing::AssertionFailure()
               << "panel " << panel << " shows " << Form.Status(panel).toStdString();
      }
    }
    return testing::AssertionSuccess();
  }

  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(Form.get(), static_cast<Qt::Key>(key), modifiers);
  }
  void Ctrl(int key) { Key(key, Qt::ControlModifier); }
  void Undo() { Ctrl(Qt::Key_Z); }
  void Redo() { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
  void RedoY() { Ctrl(Qt::Key_Y); }

  // A drag from the vertex's place to `to` in a few movements.
  void Drag(int v, QPoint to) {
    const QPoint from = Form.Place(v);
    Form.Press(Qt::LeftButton, from);
    for (int k = 1; k <= 4; ++k) {
      Form.Move(from + (to - from) * k / 4, Qt::LeftButton);
    }
    Form.Release(Qt::LeftButton, to);
  }
  // Shift held: a left press on the tail, a right press on the head; the capacity answered.
  void DrawArc(int tail, int head, const QString& capacity) {
    Form.Press(Qt::LeftButton, Form.Place(tail), Qt::ShiftModifier);
    Form.Release(Qt::LeftButton, Form.Place(tail), Qt::ShiftModifier);
    Form.Press(Qt::RightButton, Form.Place(head), Qt::ShiftModifier);
    Form.Release(Qt::RightButton, Form.Place(head), Qt::ShiftModifier);
    ASSERT_TRUE(Form.Asking());
    Form.Answer(capacity);
  }
  QPoint Middle(int a, int b) const { return (Form.Place(a) + Form.Place(b)) / 2; }
  void Reverse(int tail, int head) {
    Form.Press(Qt::RightButton, Middle(tail, head));
    Form.Release(Qt::RightButton, Middle(tail, head));
  }
  // Holds the arc under the mouse and presses Delete.
  void Delete(int tail, int head) {
    Form.Press(Qt::LeftButton, Middle(tail, head));
    Key(Qt::Key_Delete);
    Form.Release(Qt::LeftButton, Middle(tail, head));
  }
  // Clicks the grid's cell and types over its text, as the user does.
  void TypeIntoCell(int col, int row, const QString& text) {
    MatrixGrid* grid = Form.Grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(grid->model()->index(row, col)).center());
    ASSERT_EQ(grid->Col(), col);
    ASSERT_EQ(grid->Row(), row);
    grid->Editor()->selectAll();
    QTest::keyClicks(grid->Editor(), text);
  }
  // Opens the panel by its command key with the cell current.
  void OpenGridAt(int commandKey, int col, int row) {
    Ctrl(commandKey);
    TypeIntoCell(col, row, QString());
  }
  void ApplyTyped(int col, int row, const QString& text) {
    TypeIntoCell(col, row, text);
    QTest::keyClick(Form.Grid()->Editor(), Qt::Key_Return);
  }

  QAction* UndoItem() const { return Form.Action("mUndo"); }
  QAction* RedoItem() const { return Form.Action("mRedo"); }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Form;
  QString Folder;
  QString PreviousFolder;
};

TEST_F(UndoTest, EveryKindOfStepIsTakenBackAndMadeAgain) {
  struct Case {
    const char* Name;
    bool Undirected;
    std::function<void()> Prepare;  // before the state the step starts from
    std::function<void()> Step;
    const char* StepName;
  };
  const auto editing = [this] { Ctrl(Qt::Key_L); };
  const auto answerYes = [this] { Desk.Answers = {Answer::Yes}; };
  const std::vector<Case> cases = {
      // To the right edge: the window's minimum width grows with the picture.
      {"drag", true, editing, [this] { Drag(1, QPoint(700, 120)); }, StepNames::MoveVertex},
      // The release's redraw moves the vertex inside the picture.
      {"drag past the left edge", false, editing, [this] { Drag(2, QPoint(-20, 200)); },
       StepNames::MoveVertex},
      {"follow with Shift", true, editing,
       [this] {
         Form.Press(Qt::LeftButton, Form.Place(0), Qt::ShiftModifier);
         Form.Release(Qt::LeftButton, Form.Place(0), Qt::ShiftModifier);
         Form.Move(QPoint(150, 150), Qt::NoButton);
         Form.Move(QPoint(200, 200), Qt::NoButton);
         Form.Press(Qt::LeftButton, QPoint(520, 380));
         Form.Release(Qt::LeftButton, QPoint(520, 380));
       },
       StepNames::MoveVertex},
      {"new arc", false, editing, [this] { DrawArc(1, 3, "7"); }, StepNames::NewArc},
      {"new edge", true, editing, [this] { DrawArc(1, 3, "7"); }, StepNames::NewEdge},
      {"reversed arc", false, editing, [this] { Reverse(0, 1); }, StepNames::ReverseArc},
      {"deleted arc", false, editing, [this] { Delete(2, 3); }, StepNames::DeleteArc},
      {"deleted edge", true, editing, [this] { Delete(2, 3); }, StepNames::DeleteEdge},
      // The panel opens and the cell to be typed into is chosen first: undo leaves the
      // current cell where the user put it.
      {"capacities of a digraph", false, [this] { OpenGridAt(Qt::Key_N, 2, 1); },
       [this] { ApplyTyped(2, 1, "9"); }, StepNames::Capacities},
      {"capacities of a graph", true, [this] { OpenGridAt(Qt::Key_N, 4, 2); },
       [this] { ApplyTyped(4, 2, "5"); }, StepNames::Capacities},
      {"costs", false, [this] { OpenGridAt(Qt::Key_M, 2, 1); }, [this] { ApplyTyped(2, 1, "5"); },
       StepNames::Costs},
      // Also switches picture editing on and the Image menu off.
      {"orientation", true, nullptr, [this] { Ctrl(Qt::Key_O); }, MenuTexts::Orient.Caption},
      {"no orientation", false, nullptr, [this] { Ctrl(Qt::Key_U); }, MenuTexts::UnOrient.Caption},
      // Yes to the flows' question; "Готово" then brings back the weights view, as a redo
      // shows the step without the flow.
      {"maximum flow's orientation", true, answerYes,
       [this] {
         Key(Qt::Key_F8);
         Key(Qt::Key_Escape);
       },
       StepNames::DefaultOrientation},
      {"minimum-cost flow's orientation", true, answerYes,
       [this] {
         Key(Qt::Key_F9);
         Form.Answer("1");
         Key(Qt::Key_Escape);
       },
       StepNames::DefaultOrientation},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Load(Square(c.Undirected));
    if (c.Prepare) {
      c.Prepare();
    }
    const Shown before = TakeShown();
    EXPECT_FALSE(UndoItem()->isEnabled());
    c.Step();
    ASSERT_FALSE(Form.Asking());
    const Shown after = TakeShown();
    const std::size_t asked = Desk.Messages.size();
    ASSERT_NE(after.Bytes, before.Bytes) << "the step changes the file";
    EXPECT_EQ(UndoItem()->text(), UndoCaption(c.StepName));
    EXPECT_TRUE(Form->HasUnsavedChanges());

    Undo();
    EXPECT_TRUE(Same(TakeShown(), before)) << "taken back";
    EXPECT_TRUE(SummaryShown()) << "taken back";
    EXPECT_FALSE(UndoItem()->isEnabled()) << "the whole change is one step";
    EXPECT_FALSE(Form->HasUnsavedChanges()) << "back as loaded";
    EXPECT_EQ(RedoItem()->text(), RedoCaption(c.StepName));

    Redo();
    EXPECT_TRUE(Same(TakeShown(), after)) << "made again";
    EXPECT_TRUE(SummaryShown()) << "made again";
    EXPECT_TRUE(Form->HasUnsavedChanges());
    EXPECT_FALSE(RedoItem()->isEnabled());

    Undo();
    RedoY();
    EXPECT_TRUE(Same(TakeShown(), after)) << "made again by Ctrl+Y";
    EXPECT_EQ(Desk.Messages.size(), asked) << "undo and redo ask nothing";
    Desk.Answers.clear();
    Desk.Messages.clear();
  }
}

TEST_F(UndoTest, AnUndoInTheMiddleOfADragLetsTheVertexGo) {
  Load(Square(false));
  Ctrl(Qt::Key_L);
  const std::string loaded = Bytes();
  const QPoint start = Form.Place(1);
  Form.Press(Qt::LeftButton, start);
  Form.Move(QPoint(360, 150), Qt::LeftButton);
  Form.Move(QPoint(400, 200), Qt::LeftButton);
  Undo();
  EXPECT_EQ(Bytes(), loaded);
  EXPECT_EQ(Form.Place(1), start);
  Form.Move(QPoint(450, 250), Qt::LeftButton);
  EXPECT_EQ(Form.Place(1), start) << "the vertex no longer follows the pointer";
  Form.Release(Qt::LeftButton, QPoint(450, 250));
  EXPECT_EQ(Form->HistoryIndex(), 0);
  EXPECT_EQ(RedoItem()->text(), RedoCaption(StepNames::MoveVertex));
  Redo();
  EXPECT_EQ(Form.Place(1), QPoint(400, 200));
}

TEST_F(UndoTest, PictureEditingGoesBackOnlyWithTheStepThatSwitchedIt) {
  Load(Square(true));
  Ctrl(Qt::Key_L);
  Drag(1, QPoint(400, 150));
  Ctrl(Qt::Key_P);
  Undo();
  EXPECT_FALSE(Form.Graph().Editing) << "the drag did not switch editing on";
  EXPECT_TRUE(Form.Menu("mAlgor")->isEnabled());
  Redo();
  // "Задать ориентацию" switches it on with the Image menu off; it goes back with the step.
  Ctrl(Qt::Key_O);
  Ctrl(Qt::Key_P);
  Undo();
  EXPECT_FALSE(Form.Graph().Editing);
  Redo();
  EXPECT_TRUE(Form.Graph().Editing);
  EXPECT_FALSE(Form.Menu("mAlgor")->isEnabled());
  EXPECT_FALSE(Form.Menu("mImg")->isEnabled());
  Ctrl(Qt::Key_P);
  Ctrl(Qt::Key_L);
  Undo();
  EXPECT_FALSE(Form.Graph().Editing);
  EXPECT_TRUE(Form.Menu("mAlgor")->isEnabled());
  EXPECT_TRUE(Form.Menu("mImg")->isEnabled());
}

TEST_F(UndoTest, EachWindowHasAHistoryOfItsOwn) {
  Load(Square(false));
  Ctrl(Qt::Key_L);
  Drag(1, QPoint(400, 150));
  const std::unique_ptr<TWorkForm> otherOwned = ShowNewWindow(Desk);
  const WorkWindow other(otherOwned.get());
  ASSERT_TRUE(other->LoadFile(Folder + "/graph.tgr"));
  EXPECT_FALSE(other.Action("mUndo")->isEnabled());
  QTest::keyClick(other.get(), Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(other.Action("mUndo")->text(), UndoCaption(MenuTexts::UnOrient.Caption));
  QTest::keyClick(other.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(other->HasUnsavedChanges());
  EXPECT_EQ(Form.Place(1), QPoint(400, 150)) << "the first window's step stays";
  EXPECT_EQ(UndoItem()->text(), UndoCaption(StepNames::MoveVertex));
  EXPECT_TRUE(Form->HasUnsavedChanges());
}

TEST_F(UndoTest, ChangingNothingIsNoStep) {
  struct Case {
    const char* Name;
    bool Undirected;
    std::function<void()> Act;
    bool Marks;  // the command marks the document all the same
  };
  const std::vector<Case> cases = {
      {"a press and release on a vertex", true,
       [this] {
         Ctrl(Qt::Key_L);
         Form.Press(Qt::LeftButton, Form.Place(1));
         Form.Move(Form.Place(1), Qt::LeftButton);
         Form.Release(Qt::LeftButton, Form.Place(1));
       },
       true},
      {"a right press on an edge", true,
       [this] {
         Ctrl(Qt::Key_L);
         Reverse(0, 1);
       },
       true},
      {"a grid applied as it stands", false,
       [this] {
         Ctrl(Qt::Key_N);
         QTest::keyClick(Form.Grid()->Editor(), Qt::Key_Return);
       },
       false},
      {"no orientation for a graph without one", true, [this] { Ctrl(Qt::Key_U); }, false},
      // The command starts picture editing, which marks the document.
      {"an orientation given again", false, [this] { Ctrl(Qt::Key_O); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Load(Square(c.Undirected));
    const std::string bytes = Bytes();
    c.Act();
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_EQ(Form->HistoryIndex(), 0);
    EXPECT_FALSE(UndoItem()->isEnabled());
    EXPECT_EQ(UndoItem()->text(), Text(MenuTexts::Undo.Caption));
    EXPECT_EQ(Form->HasUnsavedChanges(), c.Marks);
  }
}

TEST_F(UndoTest, ASeededRandomRunIsTakenBackToItsStartAndMadeAgainToItsEnd) {
  Load(Square(false));
  Ctrl(Qt::Key_L);
  // The document after each step: its file, its arc count and its orientation.
  struct State {
    std::string Bytes;
    int EdgeCount;
    bool Undirected;
  };
  const auto take = [this] {
    return State{Bytes(), Form.Graph().EdgeCount, Form.Graph().Undirected};
  };
  const auto same = [](const State& a, const State& b) {
    return a.Bytes == b.Bytes && a.EdgeCount == b.EdgeCount && a.Undirected == b.Undirected;
  };
  std::vector<State> states = {take()};
  std::mt19937 random(20240516);
  const auto below = [&random](int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
  };
  const int n = Form.Graph().VertexCount;
  // Two different vertices, and an arc of the graph (or none).
  const auto pair = [&] {
    const int a = below(n);
    return std::pair{a, (a + 1 + below(n - 1)) % n};
  };
  const auto someArc = [&]() -> std::optional<std::pair<int, int>> {
    std::vector<std::pair<int, int>> arcs;
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (i != j && !PolyGraph::IsMissingWeight(Form.Graph().Weights[i][j], true)) {
          arcs.emplace_back(i, j);
        }
      }
    }
    if (arcs.empty()) {
      return std::nullopt;
    }
    return arcs[static_cast<std::size_t>(below(static_cast<int>(arcs.size())))];
  };
  for (int action = 0; action < 48; ++action) {
    switch (below(8)) {
      case 0:
        Drag(below(n), QPoint(30 + below(450), 30 + below(300)));
        break;
      case 1: {
        const auto [tail, head] = pair();
        DrawArc(tail, head, QString::number(1 + below(50)));
        break;
      }
      case 2:
        if (const auto arc = someArc()) {
          Reverse(arc->first, arc->second);
        }
        break;
      case 3:
        if (const auto arc = someArc()) {
          Delete(arc->first, arc->second);
        }
        break;
      case 4: {
        // "Готово" ends picture editing, which then starts again.
        Ctrl(Qt::Key_N);
        auto [row, col] = pair();
        if (Form.Graph().Undirected && col < row) {
          std::swap(row, col);
        }
        ApplyTyped(col + 1, row + 1, QString::number(below(30)));
        Key(Qt::Key_Escape);
        Ctrl(Qt::Key_L);
        break;
      }
      case 5:
        Ctrl(Qt::Key_O);
        break;
      case 6:
        Ctrl(Qt::Key_U);
        break;
      case 7:
        // The maximum flow, Yes to its question when the graph has no orientation.
        Ctrl(Qt::Key_P);
        Desk.Answers = {Answer::Yes};
        Key(Qt::Key_F8);
        Key(Qt::Key_Escape);
        Desk.Answers.clear();
        Ctrl(Qt::Key_L);
        break;
    }
    ASSERT_FALSE(Form.Asking());
    const int index = Form->HistoryIndex();
    if (index == static_cast<int>(states.size())) {
      states.push_back(take());
    } else {
      ASSERT_EQ(index, static_cast<int>(states.size()) - 1) << "one step at most per action";
    }
  }
  ASSERT_GT(states.size(), 20u);

  for (std::size_t k = states.size() - 1; k > 0; --k) {
    Undo();
    ASSERT_TRUE(same(take(), states[k - 1])) << "taken back to step " << k - 1;
  }
  EXPECT_EQ(Bytes(), states.front().Bytes);
  EXPECT_FALSE(UndoItem()->isEnabled());
  EXPECT_FALSE(Form->HasUnsavedChanges());
  for (std::size_t k = 1; k < states.size(); ++k) {
    (k % 2 == 0 ? Redo() : RedoY());
    ASSERT_TRUE(same(take(), states[k])) << "made again to step " << k;
  }
  EXPECT_EQ(Bytes(), states.back().Bytes);
  EXPECT_FALSE(RedoItem()->isEnabled());
  EXPECT_TRUE(Form->HasUnsavedChanges());
}

TEST_F(UndoTest, ModifiedFollowsTheHistoryAndTheSaveQuestionsFollowIt) {
  Load(Square(false));
  const QString file = Folder + "/graph.tgr";
  // Starting picture editing marks the document, as it always has.
  Ctrl(Qt::Key_L);
  EXPECT_TRUE(Form->HasUnsavedChanges());
  Drag(1, QPoint(400, 150));
  Undo();
  EXPECT_FALSE(Form->HasUnsavedChanges()) << "back where it was loaded";
  // No save question before another file is chosen.
  Desk.OpenNames = {std::nullopt};
  Form.Trigger("mLoad");
  EXPECT_TRUE(Desk.Messages.empty());
  Redo();
  EXPECT_TRUE(Form->HasUnsavedChanges());
  Desk.OpenNames = {std::nullopt};
  Desk.Answers = {Answer::Cancel};
  Form.Trigger("mLoad");
  ASSERT_EQ(Desk.Messages.size(), 1u) << "the save question";
  Desk.Messages.clear();

  // Saved, changed, taken back: as saved.
  Key(Qt::Key_F2);
  ASSERT_FALSE(Form->HasUnsavedChanges());
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const std::string written = saved.readAll().toStdString();
  EXPECT_EQ(written, Bytes());
  Ctrl(Qt::Key_N);
  ApplyTyped(2, 1, "9");
  EXPECT_TRUE(Form->HasUnsavedChanges());
  Undo();
  EXPECT_FALSE(Form->HasUnsavedChanges());
  EXPECT_EQ(Bytes(), written);
  EXPECT_EQ(Form->ConfirmSaveChanges(), Answer::No);
  EXPECT_TRUE(Desk.Messages.empty()) << "nothing to ask about";
  // Before the save it differs from the file again.
  Undo();
  EXPECT_TRUE(Form->HasUnsavedChanges());
  Redo();
  EXPECT_FALSE(Form->HasUnsavedChanges());
  // Picture editing started again marks it, as after a save.
  Ctrl(Qt::Key_L);
  EXPECT_TRUE(Form->HasUnsavedChanges());

  // A new graph was never saved: no undo makes it unmodified, until it is saved.
  Desk.Answers = {Answer::No};  // to the save question
  Key(Qt::Key_F4);
  Form.Answer("3");
  ASSERT_TRUE(Form->HasUnsavedChanges());
  Drag(0, QPoint(300, 250));
  Undo();
  EXPECT_TRUE(Form->HasUnsavedChanges());
  Key(Qt::Key_F2);
  ASSERT_TRUE(QFile::exists(Folder + "/new.tgr"));
  EXPECT_FALSE(Form->HasUnsavedChanges());
  Redo();
  EXPECT_TRUE(Form->HasUnsavedChanges());
  Undo();
  EXPECT_FALSE(Form->HasUnsavedChanges());
  EXPECT_EQ(Desk.Messages.size(), 1u) << "only the save question before the new graph";
}

TEST_F(UndoTest, TheItemsNameTheirStepsAndAreOnlyOnWithOne) {
  QAction* undo = UndoItem();
  QAction* redo = RedoItem();
  EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(redo->shortcuts(), QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                    QKeySequence(Qt::CTRL | Qt::Key_Y)}));
  // They head the Edit menu, above a separator and its commands.
  const QList<QAction*> edit = Form.Menu("mEdit")->actions();
  ASSERT_GE(edit.size(), 4);
  EXPECT_EQ(edit[0], undo);
  EXPECT_EQ(edit[1], redo);
  EXPECT_TRUE(edit[2]->isSeparator());
  EXPECT_EQ(edit[3], Form.Action("mEditProp"));

  const auto expect = [&](const QString& undoCaption, bool undoOn, const QString& redoCaption,
                          bool redoOn) {
    EXPECT_EQ(undo->text(), undoCaption);
    EXPECT_EQ(undo->isEnabled(), undoOn);
    EXPECT_EQ(undo->property("accessibleName").toString(), undoCaption);
    EXPECT_EQ(redo->text(), redoCaption);
    EXPECT_EQ(redo->isEnabled(), redoOn);
    EXPECT_EQ(redo->property("accessibleName").toString(), redoCaption);
  };
  const QString nothingToUndo = Text(MenuTexts::Undo.Caption);
  const QString nothingToRedo = Text(MenuTexts::Redo.Caption);
  {
    SCOPED_TRACE("before any document");
    expect(nothingToUndo, false, nothingToRedo, false);
  }
  Load(Square(false));
  {
    SCOPED_TRACE("loaded");
    expect(nothingToUndo, false, nothingToRedo, false);
  }
  Ctrl(Qt::Key_L);
  Drag(1, QPoint(400, 150));
  Ctrl(Qt::Key_U);
  {
    SCOPED_TRACE("two steps");
    expect(UndoCaption(MenuTexts::UnOrient.Caption), true, nothingToRedo, false);
  }
  Undo();
  {
    SCOPED_TRACE("one taken back");
    expect(UndoCaption(StepNames::MoveVertex), true, RedoCaption(MenuTexts::UnOrient.Caption),
           true);
  }
  Reverse(0, 1);
  {
    SCOPED_TRACE("a new step drops what could be made again");
    expect(UndoCaption(StepNames::ReverseArc), true, nothingToRedo, false);
  }
  Undo();
  Undo();
  {
    SCOPED_TRACE("all taken back");
    expect(nothingToUndo, false, RedoCaption(StepNames::MoveVertex), true);
  }
  Form.Trigger("mUndo");
  EXPECT_EQ(Form->HistoryIndex(), 0) << "an item that is off does nothing";
  Redo();

  // A load and a new graph start afresh.
  Load(Square(true));
  {
    SCOPED_TRACE("loaded again");
    expect(nothingToUndo, false, nothingToRedo, false);
  }
  Ctrl(Qt::Key_O);
  Desk.Answers = {Answer::No};  // to the save question
  Key(Qt::Key_F4);
  Form.Answer("4");
  {
    SCOPED_TRACE("a new graph");
    expect(nothingToUndo, false, nothingToRedo, false);
  }
}

TEST_F(UndoTest, NothingIsTakenBackWhileAQuestionWaits) {
  Load(Square(false));
  Ctrl(Qt::Key_L);
  Drag(1, QPoint(400, 150));
  ASSERT_TRUE(UndoItem()->isEnabled());
  // A new arc's capacity is asked.
  Form.Press(Qt::LeftButton, Form.Place(1), Qt::ShiftModifier);
  Form.Release(Qt::LeftButton, Form.Place(1), Qt::ShiftModifier);
  Form.Press(Qt::RightButton, Form.Place(3), Qt::ShiftModifier);
  Form.Release(Qt::RightButton, Form.Place(3), Qt::ShiftModifier);
  ASSERT_TRUE(Form.Asking());
  EXPECT_FALSE(UndoItem()->isEnabled());
  EXPECT_EQ(UndoItem()->text(), UndoCaption(StepNames::MoveVertex)) << "it still names its step";
  const std::string bytes = Bytes();
  Undo();
  Form.Trigger("mUndo");
  // In the answer's edit box the key takes back typing there.
  Form.Otvet()->setText(QStringLiteral("12"));
  QTest::keyClicks(Form.Otvet(), "3");
  QTest::keyClick(Form.Otvet(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Form.Otvet()->text(), QStringLiteral("12"));
  EXPECT_EQ(Bytes(), bytes);
  EXPECT_TRUE(Form.Asking());
  QTest::mouseClick(Form.NotGo(), Qt::LeftButton);
  EXPECT_TRUE(UndoItem()->isEnabled());

  // The required amount of the minimum-cost flow, asked after Yes to the orientation.
  Load(Square(true));
  Desk.Answers = {Answer::Yes};
  Key(Qt::Key_F9);
  ASSERT_TRUE(Form.Asking());
  EXPECT_FALSE(UndoItem()->isEnabled());
  EXPECT_EQ(UndoItem()->text(), UndoCaption(StepNames::DefaultOrientation));
  Undo();
  EXPECT_FALSE(Form.Graph().Undirected);
  QTest::mouseClick(Form.NotGo(), Qt::LeftButton);
  ASSERT_TRUE(UndoItem()->isEnabled());
  Undo();
  EXPECT_TRUE(Form.Graph().Undirected);
  EXPECT_FALSE(Form->HasUnsavedChanges());
}

TEST_F(UndoTest, AnAlgorithmsResultIsNoStepAndUndoShowsTheGraph) {
  Load(Square(false));
  const Shown loaded = TakeShown();
  Ctrl(Qt::Key_N);
  ApplyTyped(2, 1, "9");
  Key(Qt::Key_Escape);
  const Shown applied = TakeShown();

  // The flows show in the panel and on the picture; taking back the capacities shows the graph
  // as loaded, in the weights view, with the panel closed.
  Key(Qt::Key_F8);
  ASSERT_TRUE(Form.Panel()->isVisible());
  ASSERT_EQ(Form.Graph().DisplayMode, FlowView);
  EXPECT_EQ(UndoItem()->text(), UndoCaption(StepNames::Capacities));
  Undo();
  EXPECT_TRUE(Same(TakeShown(), loaded));
  EXPECT_FALSE(Form.Action("mCopyMatr")->isEnabled());

  // A path drawn over the picture goes with the redo.
  Key(Qt::Key_F5);
  ASSERT_NE(Form->OffscreenPicture(), loaded.Picture);
  Redo();
  EXPECT_TRUE(Same(TakeShown(), applied));
}

TEST_F(UndoTest, InTheGridTheKeysAreTheDocumentsAndUnappliedTypingIsDropped) {
  Load(Square(false));
  Ctrl(Qt::Key_N);
  ApplyTyped(2, 1, "9");
  TypeIntoCell(3, 1, "5");
  QLineEdit* editor = Form.Grid()->Editor();
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Form.Graph().Weights[0][1], 4);
  EXPECT_EQ(Form.Grid()->CellText(2, 1), QStringLiteral("4"));
  EXPECT_EQ(Form.Grid()->CellText(3, 1), QStringLiteral("6")) << "the typing is dropped";
  EXPECT_EQ(editor->text(), QStringLiteral("6"));
  EXPECT_TRUE(Form.Panel()->isVisible());
  // Applying the grid as the graph fills it changes nothing, and the step can still be made
  // again.
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(RedoItem()->text(), RedoCaption(StepNames::Capacities));
  QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Form.Graph().Weights[0][1], 9);
  EXPECT_EQ(Form.Grid()->CellText(2, 1), QStringLiteral("9"));
  // With nothing to make again the key does nothing, in the editor too.
  TypeIntoCell(3, 1, "5");
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(editor->text(), QStringLiteral("5"));
  EXPECT_EQ(Form.Graph().Weights[0][1], 9);
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
