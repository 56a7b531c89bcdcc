// The picture, the grid, the status bar and the menus say the same after the commands that
// pass between the window's features: a closed matrix panel leaves no command on its grid, a
// change of view ends the result shown in another, an undo shows the graph's own summary, the
// grid keeps a current cell, and a replayed flow shows its flows in the grid too.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "algorithms/max_flow.h"
#include "algorithms/min_cost_flow.h"
#include "model/poly_graph.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/wait.h"
#include "support/work_window.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

class ShownStateTest : public ::testing::Test {
 public:
  void SetUp() override {
    Owned = ShowNewWindow(Desk);
    Window = WorkWindow(Owned.get());
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : Window.get(), key, modifiers);
  }

  // Types the text into the grid's cell (column, row) without applying it.
  void TypeIntoCell(int column, int row, const char* text) {
    MatrixGrid& grid = *Window.Grid();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.visualRect(grid.model()->index(row, column)).center());
    grid.Editor()->selectAll();
    QTest::keyClicks(grid.Editor(), text);
  }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Window;
};

// The matrix picture's export and prints with a choice of printer go on and off with the
// other matrix commands: a grid thrown away by Esc is exported and printed by none of them.
TEST_F(ShownStateTest, TheMatrixExportAndPrintsFollowTheOtherMatrixCommands) {
  Window.Put(GraphOf(true, {{40, 40}, {160, 40}, {100, 150}, {220, 150}, {300, 60}}, {{2, 4, 7}}));
  QAction* printing = Window.Action("MtrPrintingItem");
  const auto agree = [&](const char* after) {
    SCOPED_TRACE(after);
    const bool on = Window.Action("mCopyMatr")->isEnabled();
    EXPECT_EQ(Window.Action("MtrPrint")->isEnabled(), on);
    EXPECT_EQ(Window.Action("mExportMatr")->isEnabled(), on);
    EXPECT_EQ(printing->isEnabled(), on);
    EXPECT_EQ(on, Window.Panel()->isVisible());
  };
  agree("a graph put in");
  Window->setFocus();
  Key(Qt::Key_N, Qt::ControlModifier);
  agree("Ctrl+N");
  TypeIntoCell(5, 3, "99");
  Key(Qt::Key_Escape);
  ASSERT_FALSE(Window.Panel()->isVisible());
  ASSERT_EQ(Window.Graph().Weights[2][4], 7);
  agree("Esc");
  Desk.PictureChoices.push_back(std::nullopt);
  Key(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Desk.PictureCaptions.isEmpty()) << "the grid thrown away was offered for export";
  Window.Trigger("MtrPrintTo");
  EXPECT_FALSE(Window.Asking());
  // The flows' read-only grid, closed by "Готово".
  Window->setFocus();
  Desk.Answers.push_back(Answer::No);  // no orientation is set
  Key(Qt::Key_F8);
  agree("F8");
  QTest::mouseClick(Window.Done(), Qt::LeftButton);
  agree("Готово");
}

// After an undo or a redo the status bar shows the graph's own summary, never the result of a
// run the picture no longer shows.
TEST_F(ShownStateTest, AnUndoShowsTheGraphsOwnSummary) {
  // A wheel of four around a hub.
  Window.Put(GraphOf(
      true, {{150, 150}, {150, 40}, {260, 150}, {150, 260}, {40, 150}},
      {{0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 1, 1}}));
  Window->setFocus();
  Key(Qt::Key_F7);
  ASSERT_EQ(Window.Status(0), Text(ResultLabels::Colours));
  Key(Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(Window.Status(1), Text(StatusLabels::DirectedKind));
  const QString undirected[4] = {Text(StatusLabels::NoCosts), Text(StatusLabels::UndirectedKind),
                                 Text(StatusLabels::VertexCount) + "5",
                                 Text(StatusLabels::EdgeCount) + "8"};
  Key(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_FALSE(Window.Graph().Editing);
  for (int panel = 0; panel < 4; ++panel) {
    EXPECT_EQ(Window.Status(panel), undirected[panel]) << "panel " << panel;
  }
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Window.Status(0), Text(StatusLabels::NoCosts));
  EXPECT_EQ(Window.Status(1), Text(StatusLabels::DirectedKind));
}

// A change that refuses the grid's current cell (the orientation taken away, an undo of it
// given) moves the grid to the first cell that may be edited: typing and the arrows go on.
TEST_F(ShownStateTest, TheGridKeepsACurrentCellThroughAChangeOfOrientation) {
  const struct {
    const char* Name;
    bool Directed;  // the graph as put in
    std::function<void(ShownStateTest&)> Change;
  } cases[] = {
      {"Ctrl+U", true, [](ShownStateTest& t) { t.Key(Qt::Key_U, Qt::ControlModifier); }},
      {"Ctrl+Z of Ctrl+O", false,
       [](ShownStateTest& t) {
         t.Key(Qt::Key_O, Qt::ControlModifier);
         t.TypeIntoCell(1, 3, "");  // below the diagonal, as a digraph allows
         ASSERT_EQ(t.Window.Grid()->Row(), 3);
         t.Key(Qt::Key_Z, Qt::ControlModifier);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    Window.Put(GraphOf(!c.Directed, {{40, 40}, {160, 40}, {100, 150}}, {{0, 1, 2}}));
    Window->setFocus();
    Key(Qt::Key_N, Qt::ControlModifier);
    if (c.Directed) {
      TypeIntoCell(1, 3, "");
      ASSERT_EQ(Window.Grid()->Row(), 3);
    }
    c.Change(*this);
    ASSERT_TRUE(Window.Graph().Undirected);
    MatrixGrid& grid = *Window.Grid();
    EXPECT_GT(grid.Col(), grid.Row());
    EXPECT_TRUE(grid.Editor()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), grid.Editor());
    const int column = grid.Col();
    const int row = grid.Row();
    WorkWindow::TypeText(grid.Editor(), "6");
    Key(Qt::Key_Return);
    EXPECT_EQ(Window.Graph().Weights[row - 1][column - 1], 6);
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid.Col(), column + 1);
  }
}

// A change of view after the flows shows that view: the flow result ends with its view, on
// the picture, in the status bar and in the protocol, whether the protocol panel is open or
// not. "Отобразить веь граф" always brings back the weights view.
TEST_F(ShownStateTest, AChangeOfViewEndsTheFlowsShownInAnother) {
  const struct {
    const char* Name;
    Qt::Key Key;
    std::uint8_t View;
    bool Editable;  // the grid afterwards
  } commands[] = {
      {"Ctrl+M", Qt::Key_M, CostView, true},
      {"Ctrl+V", Qt::Key_V, WeightsView, true},
      {"Ctrl+N", Qt::Key_N, WeightsView, true},
  };
  for (const bool protocol : {false, true}) {
    for (const auto& command : commands) {
      SCOPED_TRACE(testing::Message()
                   << command.Name << (protocol ? " with" : " without") << " the protocol panel");
      SetUp();
      // 1 -> 2 -> 4 and 1 -> 3 -> 4, with costs.
      PolyGraph g = GraphOf(false, {{40, 140}, {160, 50}, {160, 230}, {300, 140}},
                            {{0, 1, 3, 1}, {1, 3, 2, 1}, {0, 2, 2, 1}, {2, 3, 3, 1}});
      g.HasCosts = true;
      Window.Put(g);
      Window->setFocus();
      Key(Qt::Key_F8);
      ASSERT_EQ(Window.Status(0), Text(ResultLabels::MaxFlow));
      if (protocol) {
        Key(Qt::Key_T, Qt::ControlModifier);
        ASSERT_TRUE(Named<QWidget>(Window.get(), "ProtocolPanel")->isVisible());
      }
      Key(command.Key, Qt::ControlModifier);
      EXPECT_EQ(Window.Graph().DisplayMode, command.View);
      EXPECT_EQ(Window->PictureShown().View, command.View);
      EXPECT_TRUE(Window->PictureShown().Run == nullptr) << "the flows still show";
      EXPECT_EQ(Window.Status(0), Text(StatusLabels::HasCosts));
      EXPECT_EQ(Window.Status(1), Text(StatusLabels::DirectedKind));
      EXPECT_TRUE(Window.Panel()->isVisible());
      EXPECT_EQ(Window.Apply()->isEnabled(), command.Editable);
      // The picture is the graph's alone in that view.
      const QImage shown = Window->OffscreenPicture();
      Window->ShowDocumentState();
      EXPECT_EQ(Window->OffscreenPicture(), shown);
    }
  }
}

// The flow grid follows the step of the flows that the protocol replays on the picture, and
// comes back to the final flows with the last step and when the panel closes.
TEST_F(ShownStateTest, TheFlowGridFollowsTheStepReplayed) {
  // 1 -> 2 -> 4 and 1 -> 3 -> 4, with costs: two paths for either flow.
  PolyGraph g = GraphOf(false, {{40, 140}, {160, 50}, {160, 230}, {300, 140}},
                        {{0, 1, 3, 1}, {1, 3, 2, 1}, {0, 2, 2, 2}, {2, 3, 3, 2}});
  g.HasCosts = true;
  for (const bool costs : {false, true}) {
    SCOPED_TRACE(costs ? "F9" : "F8");
    SetUp();
    Window.Put(g);
    Window->setFocus();
    std::vector<ContMatrix> steps;  // the flows after 0, 1 and 2 paths
    if (costs) {
      const MinCostFlowResult result = MinCostFlow(Window.Graph(), 0, 3, 4);
      ASSERT_EQ(result.Paths.size(), 2u);
      for (std::size_t step = 0; step <= 2; ++step) {
        steps.push_back(result.FlowsAfter(step));
      }
      Key(Qt::Key_F9);
      Window.Answer("4");
    } else {
      const MaxFlowResult result = MaxFlow(Window.Graph(), 0, 3);
      ASSERT_EQ(result.Paths.size(), 2u);
      for (std::size_t step = 0; step <= 2; ++step) {
        steps.push_back(result.FlowsAfter(step));
      }
      Key(Qt::Key_F8);
    }
    ASSERT_TRUE(Window.Panel()->isVisible());
    Key(Qt::Key_T, Qt::ControlModifier);
    // The grid as the graph fills it with the flows of a step.
    const auto grid = [this](const ContMatrix& flows) {
      PolyGraph copy = Window.Graph();
      copy.Flows = flows;
      MatrixGrid filled([](int, int) { return true; }, nullptr);
      copy.FillGrid(filled);
      QStringList cells;
      for (int row = 1; row < filled.RowCount(); ++row) {
        for (int col = 1; col < filled.ColCount(); ++col) {
          cells << filled.CellText(col, row);
        }
      }
      return cells;
    };
    const auto shown = [this] {
      QStringList cells;
      const MatrixGrid& filled = *Window.Grid();
      for (int row = 1; row < filled.RowCount(); ++row) {
        for (int col = 1; col < filled.ColCount(); ++col) {
          cells << filled.CellText(col, row);
        }
      }
      return cells;
    };
    ASSERT_NE(grid(steps[1]), grid(steps[2]));
    EXPECT_EQ(shown(), grid(steps[2]));
    auto* table = Named<QWidget>(Window.get(), "ProtocolSteps");
    QTest::keyClick(table, Qt::Key_Left);
    ASSERT_EQ(Window->PictureShown().Step, 1u);
    EXPECT_EQ(shown(), grid(steps[1]));
    QTest::keyClick(table, Qt::Key_Home);
    EXPECT_EQ(shown(), grid(steps[0]));
    QTest::keyClick(table, Qt::Key_End);
    EXPECT_EQ(shown(), grid(steps[2]));
    QTest::keyClick(table, Qt::Key_Left);
    Key(Qt::Key_T, Qt::ControlModifier);  // the panel closes: the run as its command drew it
    EXPECT_EQ(shown(), grid(steps[2]));
  }
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
