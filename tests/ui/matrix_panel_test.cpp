// The matrix panel: typing into the grid, mirroring, refused cells, the keys, "Применить" and
// "Готово", and the Edit-menu commands, driven through the real window.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "algorithms/min_cost_flow.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "support/work_window.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"
#include "view/picking.h"

namespace {

QRgb Rgb(TColor colour) {
  return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
              static_cast<int>((colour >> 16) & 0xFF));
}

class MatrixPanelTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }

  // A window of its own, with a document not modified.
  void Fresh() {
    Owned = ShowNewWindow(Desk);
    Form = WorkWindow(Owned.get());
  }

  // A document of n vertices without arcs, as after a load.
  void MakeGraph(int n, bool undirected) {
    std::vector<QPoint> places;
    for (int i = 0; i < n; ++i) {
      places.push_back(QPoint(40 + 60 * i, 40 + 25 * (i % 2)));
    }
    Form.Put(GraphOf(undirected, places, {}));
  }

  void OpenWeights() {
    Form.Trigger("mEditProp");
    ASSERT_TRUE(Form.Panel()->isVisible());
  }
  void OpenCosts() {
    Form.Trigger("mEditPrice");
    ASSERT_TRUE(Form.Panel()->isVisible());
  }

  // Asks a question that waits while the matrix panel is used; answered tells how it ended.
  void AskWhileEditing(std::optional<int>& answered) {
    Form.Prompt()->AskNumber(CapacityPrompt, 0, MaxWeight, true,
                             [&answered](int n) { answered = n; });
    ASSERT_TRUE(Form.Prompt()->IsAsking());
  }

  MatrixGrid& Grid() { return *Form.Grid(); }
  QString CellText(int col, int row) { return Grid().CellText(col, row); }
  QPoint CellCentre(int col, int row) {
    return Grid().visualRect(Grid().model()->index(row, col)).center();
  }
  void ClickCell(int col, int row) {
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(col, row));
  }
  // Clicks the cell and types over its text, as the user does.
  void TypeInto(int col, int row, const QString& text) {
    ClickCell(col, row);
    ASSERT_EQ(Grid().Col(), col);
    ASSERT_EQ(Grid().Row(), row);
    // A click on the cell that is already current leaves the caret where it was.
    Grid().Editor()->selectAll();
    QTest::keyClicks(Grid().Editor(), text);
  }
  void Key(Qt::Key key) { QTest::keyClick(Grid().Editor(), key); }
  void Apply() { QTest::mouseClick(Form.Apply(), Qt::LeftButton); }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Form;
};

TEST_F(MatrixPanelTest, ThePanelIsLaidOutAndNamed) {
  EXPECT_FALSE(Form.Panel()->isVisible());
  EXPECT_EQ(Form.Panel()->geometry(), QRect(368, 96, 410, 300));
  EXPECT_EQ(Form.Panel()->parentWidget(), Form.Picture());
  EXPECT_EQ(Form.Grid()->geometry(), QRect(14, 37, 387, 224));
  EXPECT_EQ(Form.Apply()->geometry(), QRect(86, 267, 117, 25));
  EXPECT_EQ(Form.Done()->geometry(), QRect(223, 267, 101, 25));
  EXPECT_EQ(Form.MatrixLabel()->height(), 24);
  EXPECT_EQ(Form.MatrixLabel()->text(), Text(MatrixTitles::Design));
  EXPECT_EQ(Form.Apply()->text(), QString::fromUtf8("Применить"));
  EXPECT_EQ(Form.Done()->text(), QString::fromUtf8("Готово"));
  EXPECT_EQ(Form.Panel()->palette().color(QPalette::Window).rgb(), Rgb(0xAABBCC));
  EXPECT_EQ(Form.MatrixLabel()->palette().color(QPalette::Window).rgb(), Rgb(clNavy));
  EXPECT_EQ(Form.MatrixLabel()->palette().color(QPalette::WindowText).rgb(), Rgb(clWhite));
  EXPECT_EQ(Form.Grid()->font().pixelSize(), 13);
  EXPECT_TRUE(Form.Grid()->font().bold());
  EXPECT_EQ(Form.Done()->font().pixelSize(), 19);
  EXPECT_FALSE(Form.Done()->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(Form.Grid()->focusPolicy() & Qt::TabFocus);
  for (QWidget* w : std::vector<QWidget*>{Form.Panel(), Form.MatrixLabel(), Form.Grid(),
                                          Form.Apply(), Form.Done()}) {
    EXPECT_FALSE(w->objectName().isEmpty());
    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
  }
  EXPECT_EQ(Form.Grid()->objectName(), QStringLiteral("Matrix"));
  EXPECT_EQ(Form.Grid()->columnCount(), 11);
  EXPECT_EQ(Form.Grid()->columnWidth(0), 34);
  EXPECT_EQ(Form.Grid()->columnWidth(10), 32);
  EXPECT_EQ(Form.Grid()->rowHeight(3), 19);
  // The window's creation made row 1, column 2 current.
  EXPECT_EQ(Grid().Col(), 2);
  EXPECT_EQ(Grid().Row(), 1);
}

TEST_F(MatrixPanelTest, UndirectedTypingMirrorsAndApplyStoresOneEdgeBothWays) {
  MakeGraph(4, true);
  OpenWeights();
  EXPECT_EQ(Form.MatrixLabel()->text(), Text(MatrixTitles::Capacities));
  ASSERT_EQ(Grid().ColCount(), 5);
  ASSERT_EQ(Grid().RowCount(), 5);
  TypeInto(3, 1, QStringLiteral("7"));
  EXPECT_EQ(CellText(3, 1), QStringLiteral("7"));
  EXPECT_EQ(CellText(1, 3), QStringLiteral("7")) << "mirrored at once";
  // Whatever is typed mirrors, letters included.
  TypeInto(4, 2, QStringLiteral("x"));
  EXPECT_EQ(CellText(2, 4), QStringLiteral("x"));

  // "Применить" also accepts a question waiting in the prompt panel.
  std::optional<int> answered;
  AskWhileEditing(answered);
  Apply();
  EXPECT_EQ(Form.Graph().Weights[0][2], 7);
  EXPECT_EQ(Form.Graph().Weights[2][0], 7);
  EXPECT_EQ(Form.Graph().Weights[1][3], NoEdge);
  EXPECT_EQ(Form.Graph().EdgeCount, 1);
  EXPECT_TRUE(Form.Panel()->isVisible()) << "the panel stays open";
  EXPECT_EQ(CellText(4, 2), QStringLiteral("x")) << "the grid keeps the texts as typed";
  EXPECT_EQ(answered, 5) << "the question took its edit box's text";
  EXPECT_TRUE(Form->HasUnsavedChanges()) << "an applied grid is a change to the document";
  EXPECT_EQ(Form.Status(3), Text(StatusLabels::EdgeCount) + "1");
}

TEST_F(MatrixPanelTest, DigraphTypingANumberClearsTheOppositeArc) {
  struct Case {
    const char* Typed;
    const char* Opposite;  // the cell in column 2, row 4 afterwards
  };
  const Case cases[] = {{"5", "0"}, {"0", "3"}, {"ab", "3"}, {"-5", "3"}, {"12", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    MakeGraph(4, false);
    Form.Graph().Weights[3][1] = 3;
    OpenWeights();
    ASSERT_EQ(CellText(2, 4), QStringLiteral("3"));
    TypeInto(4, 2, QString::fromUtf8(c.Typed));
    EXPECT_EQ(CellText(4, 2), QString::fromUtf8(c.Typed));
    EXPECT_EQ(CellText(2, 4), QString::fromUtf8(c.Opposite));
    EXPECT_EQ(CellText(1, 1), QStringLiteral("0"));
  }
}

// Keeping one arc per pair is a rule of the weights: a cost typed for one arc leaves the
// opposite arc's cost alone.
TEST_F(MatrixPanelTest, DigraphTypingACostLeavesTheOppositeCost) {
  MakeGraph(3, false);
  Form.Graph().SetEdge(0, 1, 4, 2);
  Form.Graph().SetEdge(1, 0, 5, 6);
  OpenCosts();
  ASSERT_EQ(CellText(1, 2), QStringLiteral("6"));
  TypeInto(2, 1, QStringLiteral("9"));
  EXPECT_EQ(CellText(1, 2), QStringLiteral("6"));
  Apply();
  EXPECT_EQ(Form.Graph().Costs[0][1], 9);
  EXPECT_EQ(Form.Graph().Costs[1][0], 6);
  EXPECT_EQ(Form.Graph().Weights[1][0], 5);
}

// "Отобразить веь граф" (Ctrl+V) with the costs open turns the panel to the weights, so that
// what is applied is always what the panel's title says.
TEST_F(MatrixPanelTest, AChangeOfViewRefillsTheOpenGrid) {
  MakeGraph(3, false);
  Form.Graph().SetEdge(0, 1, 4, 2);
  Form.Graph().SetEdge(1, 2, 5, 3);
  OpenCosts();
  ASSERT_EQ(CellText(2, 1), QStringLiteral("2"));
  QTest::keyClick(Grid().Editor(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Form.Graph().DisplayMode, WeightsView);
  EXPECT_TRUE(Form.Panel()->isVisible());
  EXPECT_EQ(Form.MatrixLabel()->text(), Text(MatrixTitles::Capacities));
  EXPECT_EQ(CellText(2, 1), QStringLiteral("4"));
  EXPECT_EQ(CellText(3, 2), QStringLiteral("5"));
  Key(Qt::Key_Return);
  EXPECT_EQ(Form.Graph().Weights[0][1], 4);
  EXPECT_EQ(Form.Graph().Weights[1][2], 5);
  EXPECT_EQ(Form.Graph().Costs[0][1], 2);
  // Closing the panel keeps the weights view.
  Key(Qt::Key_Escape);
  EXPECT_EQ(Form.Graph().DisplayMode, WeightsView);
}

// The arc count and the picture follow one rule: an arc is a weight in 1..MaxWeight.
TEST_F(MatrixPanelTest, AWeightAboveTheLargestIsNoArcInTheCount) {
  MakeGraph(3, false);
  OpenWeights();
  TypeInto(2, 1, QStringLiteral("7"));
  TypeInto(3, 1, QStringLiteral("214748363"));
  Apply();
  EXPECT_TRUE(Desk.Messages.empty());
  EXPECT_EQ(Form.Graph().Weights[0][2], MaxWeight);
  EXPECT_EQ(Form.Graph().EdgeCount, 2);
  EXPECT_EQ(Form.Status(3), Text(StatusLabels::ArcCount) + "2");
}

// A capacity or a cost the graph cannot hold is refused at "Применить" with a message naming the
// cell: the grid keeps what was typed, for correction, and the graph stays as it was.
TEST_F(MatrixPanelTest, ANumberTheGridCannotHoldIsRefusedAtApply) {
  const struct {
    const char* Open;
    const char* Typed;
  } cases[] = {
      {"mEditProp", "214748364"},  {"mEditProp", "1000000000"},  {"mEditProp", "99999999999"},
      {"mEditPrice", "214748364"}, {"mEditPrice", "1000000000"}, {"mEditPrice", "99999999999"},
      {"mEditPrice", "-5"},        {"mEditPrice", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Open) + " " + c.Typed);
    Desk.Messages.clear();
    MakeGraph(3, false);
    Form.Graph().SetEdge(0, 1, 4, 2);
    Form.Graph().SetEdge(1, 2, 5, 3);
    Form.Graph().EdgeCount = 2;
    Form.Graph().HasCosts = true;
    Form.Trigger(c.Open);
    ASSERT_TRUE(Form.Panel()->isVisible());
    TypeInto(3, 2, QString::fromLatin1(c.Typed));  // the arc 2 -> 3
    ClickCell(2, 1);                               // the user goes on elsewhere
    ASSERT_EQ(Grid().Col(), 2);
    for (const bool byEnter : {false, true}) {
      if (byEnter) {
        Key(Qt::Key_Return);
      } else {
        Apply();
      }
      ASSERT_EQ(Desk.Messages.size(), byEnter ? 2u : 1u);
      const QString text = Desk.Messages.back().Text;
      EXPECT_TRUE(text.contains(QStringLiteral("X2"))) << text.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("X3"))) << text.toStdString();
      EXPECT_TRUE(text.contains(QString::fromLatin1(c.Typed))) << text.toStdString();
      const std::string typed = c.Typed;
      if (typed == "214748364" && std::string(c.Open) == "mEditProp") {
        EXPECT_EQ(text, QString::fromUtf8("Пропускная способность в строке X2, столбце X3 не "
                                          "принята: «214748364».\nМаксимальное значение для\n"
                                          "пропускной способности = 214748363"));
      }
      if (typed == "x") {
        EXPECT_EQ(text, QString::fromUtf8("Стоимость в строке X2, столбце X3 не принята: «x».\n"
                                          "Стоимость — целое число от 0 до 214748363; пустая "
                                          "ячейка — стоимость 0."));
      }
      EXPECT_EQ(Grid().Col(), 3) << "the refused cell is current";
      EXPECT_EQ(Grid().Row(), 2);
      EXPECT_EQ(CellText(3, 2), QString::fromLatin1(c.Typed));
      EXPECT_TRUE(Form.Panel()->isVisible());
      EXPECT_EQ(Form.Graph().Weights[1][2], 5);
      EXPECT_EQ(Form.Graph().Costs[1][2], 3);
      EXPECT_EQ(Form.Graph().EdgeCount, 2);
    }
    Form.Trigger("mEditOff");
    // Reopened, the grid shows the graph.
    Form.Trigger(c.Open);
    EXPECT_EQ(CellText(3, 2), QString::fromLatin1(std::string(c.Open) == "mEditProp" ? "5" : "3"));
    Form.Trigger("mEditOff");
  }
}

// An emptied cost cell is cost 0: what the grid shows, what is saved and what the flow uses.
TEST_F(MatrixPanelTest, AnEmptiedCostIsCostZeroForTheFlowToo) {
  MakeGraph(3, false);
  Form.Graph().SetEdge(0, 1, 4, 2);
  Form.Graph().SetEdge(1, 2, 5, 3);
  Form.Graph().EdgeCount = 2;
  Form.Graph().HasCosts = true;
  OpenCosts();
  TypeInto(2, 1, QString());
  Key(Qt::Key_Backspace);
  ASSERT_EQ(CellText(2, 1), QString());
  Key(Qt::Key_Return);
  EXPECT_TRUE(Desk.Messages.empty());
  EXPECT_EQ(Form.Graph().Costs[0][1], 0);
  const MinCostFlowResult flow = MinCostFlow(Form.Graph(), 0, 2, 4);
  EXPECT_TRUE(flow.Complete);
  EXPECT_EQ(flow.Cost, 12);
  // F9 sends the whole flow, its first arc at cost 0, as the same graph read from a file would.
  Form.Trigger("mMinFlow");
  ASSERT_TRUE(Form.Asking());
  Form.Answer(QStringLiteral("4"));
  EXPECT_TRUE(Desk.Messages.empty());
  EXPECT_EQ(Form.Status(1), QStringLiteral("12"));
  EXPECT_EQ(Form.Graph().Flows[0][1], 4);
}

TEST_F(MatrixPanelTest, RefusedCellsNeverBecomeCurrent) {
  struct Case {
    const char* Name;
    bool Undirected;
    bool Costs;
    std::vector<QPoint> Refused;   // (column, row)
    std::vector<QPoint> Accepted;  // (column, row)
  };
  const std::vector<Case> cases = {
      {"undirected weights",
       true,
       false,
       {{1, 2}, {3, 3}, {1, 3}, {0, 2}, {2, 0}, {0, 0}},
       {{3, 1}, {3, 2}, {2, 1}}},
      {"digraph weights", false, false, {{2, 2}, {0, 1}, {1, 0}}, {{1, 2}, {3, 1}, {2, 3}}},
      // Only the arcs 1 -> 2 and 3 -> 1 exist.
      {"costs", false, true, {{3, 1}, {2, 3}, {1, 1}}, {{2, 1}, {1, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeGraph(3, c.Undirected);
    Form.Graph().Weights[0][1] = 4;
    Form.Graph().Weights[2][0] = 6;
    c.Costs ? OpenCosts() : OpenWeights();
    for (const QPoint& accepted : c.Accepted) {
      ClickCell(accepted.x(), accepted.y());
      EXPECT_EQ(Grid().Col(), accepted.x()) << accepted.x() << "," << accepted.y();
      EXPECT_EQ(Grid().Row(), accepted.y()) << accepted.x() << "," << accepted.y();
    }
    const QPoint last = c.Accepted.back();
    for (const QPoint& refused : c.Refused) {
      ClickCell(refused.x(), refused.y());
      EXPECT_EQ(Grid().Col(), last.x()) << refused.x() << "," << refused.y();
      EXPECT_EQ(Grid().Row(), last.y()) << refused.x() << "," << refused.y();
      // Neither can a move by code land there.
      EXPECT_FALSE(Grid().MoveTo(refused.x(), refused.y()));
      EXPECT_FALSE(Grid().Col() == refused.x() && Grid().Row() == refused.y());
      ClickCell(last.x(), last.y());
    }
    Form.Trigger("mEditOff");
  }
}

TEST_F(MatrixPanelTest, ACellRefusedInTheNewViewTakesNoTyping) {
  MakeGraph(3, false);
  Form.Graph().SetEdge(0, 1, 4, 5);
  Form.Graph().HasCosts = true;
  OpenWeights();
  ClickCell(1, 2);  // the arc 2 -> 1, which does not exist
  // In the costs view that cell is refused: the grid moves to the first arc's cell, so that
  // typing there cannot clear the cost of the opposite arc 1 -> 2.
  OpenCosts();
  EXPECT_EQ(Grid().Col(), 2);
  EXPECT_EQ(Grid().Row(), 1);
  EXPECT_TRUE(Grid().Editor()->isVisible());
  Apply();
  EXPECT_EQ(Form.Graph().Costs[0][1], 5);

  // Without any arc no cell may be edited, and the editor stays closed.
  Form.Trigger("mEditOff");
  MakeGraph(3, false);
  OpenCosts();
  EXPECT_FALSE(Grid().Editor()->isVisible());
  ClickCell(2, 1);
  EXPECT_FALSE(Grid().Editor()->isVisible());
}

// The flows select row 1, column 1: first the row, keeping the column, then the column, each
// step refused on its own (the cell in row 1, column 1 of a digraph is the diagonal).
// A change that makes the current cell refused (here removing the orientation) moves the
// grid to the first cell that may be edited; what is typed then reaches that cell, never the
// refused one, and Enter applies it.
TEST_F(MatrixPanelTest, TypingNeverReachesARefusedCell) {
  MakeGraph(3, false);
  Form.Graph().SetEdge(2, 1, 3, 0);  // the arc 3 -> 2
  OpenWeights();
  ClickCell(2, 3);
  ASSERT_TRUE(Grid().Editor()->hasFocus());
  QTest::keyClick(Grid().Editor(), Qt::Key_U, Qt::ControlModifier);  // Ctrl+U
  ASSERT_TRUE(Form.Graph().Undirected);
  EXPECT_TRUE(Grid().Editor()->isVisible());
  EXPECT_EQ(Grid().Col(), 2);
  EXPECT_EQ(Grid().Row(), 1);
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  EXPECT_TRUE(focused->isVisible()) << focused->objectName().toStdString();
  Grid().Editor()->selectAll();
  WorkWindow::TypeText(focused, "44");
  EXPECT_EQ(CellText(2, 3), QStringLiteral("3"));
  EXPECT_EQ(CellText(3, 2), QStringLiteral("3"));
  EXPECT_EQ(CellText(2, 1), QStringLiteral("44"));
  QTest::keyClick(focused, Qt::Key_Return);
  EXPECT_EQ(Form.Graph().Weights[1][2], 3);
  EXPECT_EQ(Form.Graph().Weights[2][1], 3);
  EXPECT_EQ(Form.Graph().Weights[0][1], 44);
  // A move onto an allowed cell opens the editor there again.
  ClickCell(3, 2);
  EXPECT_TRUE(Grid().Editor()->isVisible());
  EXPECT_TRUE(Grid().Editor()->hasFocus());
  EXPECT_EQ(Grid().Editor()->text(), QStringLiteral("3"));
}

TEST_F(MatrixPanelTest, SelectingACellSetsTheRowFirstThenTheColumn) {
  struct Case {
    QPoint Start;  // (column, row)
    QPoint End;
  };
  const Case cases[] = {{{3, 2}, {3, 1}}, {{1, 2}, {1, 2}}, {{2, 3}, {2, 1}}, {{3, 1}, {3, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Start.x() << "," << c.Start.y());
    MakeGraph(3, false);
    OpenWeights();
    ClickCell(c.Start.x(), c.Start.y());
    ASSERT_EQ(QPoint(Grid().Col(), Grid().Row()), c.Start);
    Form.Trigger("mFF");
    ASSERT_EQ(Form.MatrixLabel()->text(), Text(MatrixTitles::Flows));
    EXPECT_EQ(QPoint(Grid().Col(), Grid().Row()), c.End);
    Form.Trigger("mEditOff");
  }
}

TEST_F(MatrixPanelTest, TabInTheLastColumnOfAnUndirectedGridMovesDownAndWraps) {
  MakeGraph(4, true);
  OpenWeights();
  ClickCell(2, 1);
  Key(Qt::Key_Tab);  // not the last column: the grid's own move to the right
  EXPECT_EQ(Grid().Col(), 3);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Grid().Col(), 4);
  EXPECT_EQ(Grid().Row(), 1);
  const int expectedRows[] = {2, 3, 1, 2};
  for (const int row : expectedRows) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(Grid().Col(), 4);
    EXPECT_EQ(Grid().Row(), row);
  }
}

TEST_F(MatrixPanelTest, HomeGoesRightOfTheDiagonalOrToTheFirstColumn) {
  MakeGraph(4, true);
  OpenWeights();
  ClickCell(4, 2);
  Key(Qt::Key_Home);
  EXPECT_EQ(Grid().Col(), 3);
  EXPECT_EQ(Grid().Row(), 2);
  Form.Trigger("mEditOff");
  MakeGraph(4, false);
  OpenWeights();
  ClickCell(1, 4);
  ClickCell(3, 4);
  Key(Qt::Key_Home);
  EXPECT_EQ(Grid().Col(), 1);
  EXPECT_EQ(Grid().Row(), 4);
  ClickCell(4, 3);
  Key(Qt::Key_Home);
  EXPECT_EQ(Grid().Col(), 1);
  EXPECT_EQ(Grid().Row(), 3);
  // Row 1 of a digraph: column 1 is the diagonal, refused.
  ClickCell(3, 1);
  Key(Qt::Key_Home);
  EXPECT_EQ(Grid().Col(), 3);
}

TEST_F(MatrixPanelTest, EnterAppliesOnlyAnEditableShownGrid) {
  MakeGraph(3, false);
  OpenWeights();
  TypeInto(2, 1, QStringLiteral("9"));
  Key(Qt::Key_Return);
  EXPECT_EQ(Form.Graph().Weights[0][1], 9);
  EXPECT_EQ(Form.Graph().EdgeCount, 1);

  // Typed but not applied, then hidden: Enter on the window reads nothing.
  TypeInto(3, 1, QStringLiteral("4"));
  Form.Trigger("mEditOff");
  EXPECT_FALSE(Form.Panel()->isVisible());
  QTest::keyClick(Form.get(), Qt::Key_Return);
  EXPECT_EQ(Form.Graph().Weights[0][2], NoEdge);

  // The flows are shown read-only: Enter reads nothing either.
  Form.Trigger("mFF");
  ASSERT_TRUE(Form.Panel()->isVisible());
  EXPECT_FALSE(Form.Apply()->isEnabled());
  EXPECT_FALSE(Form.Grid()->isEnabled());
  QTest::keyClick(Form.get(), Qt::Key_Return);
  EXPECT_EQ(Form.Graph().Weights[0][1], 9);
  EXPECT_EQ(Form.Graph().DisplayMode, FlowView);
}

TEST_F(MatrixPanelTest, EscapeAndDoneCloseThePanelAndRestoreTheView) {
  MakeGraph(3, false);
  Form.Graph().Weights[0][1] = 4;
  OpenCosts();
  EXPECT_EQ(Form.Graph().DisplayMode, CostView);
  EXPECT_EQ(Form.MatrixLabel()->text(), Text(MatrixTitles::Costs));
  EXPECT_TRUE(Form.Action("mCopyMatr")->isEnabled());
  // Opening the costs again while they are shown closes first, so the saved view survives.
  OpenCosts();
  EXPECT_EQ(Form->SavedView(), WeightsView);
  // "Готово" (Esc) also cancels a question waiting in the prompt panel.
  std::optional<int> answered;
  AskWhileEditing(answered);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Form.Panel()->isVisible());
  EXPECT_EQ(Form.Graph().DisplayMode, WeightsView);
  EXPECT_EQ(Form.MatrixLabel()->text(), Text(MatrixTitles::Capacities));
  EXPECT_FALSE(Form.Prompt()->IsAsking());
  EXPECT_FALSE(answered);
  EXPECT_FALSE(Form.Action("mCopyMatr")->isEnabled());
  EXPECT_FALSE(Form.Action("MtrPrint")->isEnabled());

  OpenCosts();
  Form.Done()->setFocus();
  QTest::keyClick(Form.Done(), Qt::Key_Escape);
  EXPECT_FALSE(Form.Panel()->isVisible());
  OpenWeights();
  QTest::mouseClick(Form.Done(), Qt::LeftButton);
  EXPECT_FALSE(Form.Panel()->isVisible());
  // Enter on a focused button is that button's click.
  OpenWeights();
  TypeInto(2, 1, QStringLiteral("6"));
  Form.Apply()->setFocus();
  QTest::keyClick(Form.Apply(), Qt::Key_Return);
  EXPECT_EQ(Form.Graph().Weights[0][1], 6);
  EXPECT_TRUE(Form.Panel()->isVisible());
}

TEST_F(MatrixPanelTest, TheCostViewKeepsCostsOffTheArcsAndCountsTheArcs) {
  MakeGraph(3, false);
  Form.Graph().Weights[0][1] = 4;
  Form.Graph().Weights[1][2] = 5;
  Form.Graph().Costs[2][0] = 77;  // no arc there
  Form.Graph().EdgeCount = 2;
  OpenCosts();
  EXPECT_EQ(CellText(1, 3), QStringLiteral("0"));
  TypeInto(2, 1, QStringLiteral("3"));
  TypeInto(3, 2, QStringLiteral("0"));
  // The "0" that typing 3 put into the opposite cell lies on no arc and is not read.
  EXPECT_EQ(CellText(1, 2), QStringLiteral("0"));
  Apply();
  EXPECT_EQ(Form.Graph().Costs[0][1], 3);
  EXPECT_EQ(Form.Graph().Costs[1][2], 0);
  EXPECT_EQ(Form.Graph().Costs[2][0], 77);
  EXPECT_EQ(Form.Graph().Weights[0][1], 4);
  EXPECT_EQ(Form.Graph().EdgeCount, 2);
  EXPECT_TRUE(Form.Graph().HasCosts);
  EXPECT_EQ(Form.Status(0), Text(StatusLabels::HasCosts));
}

TEST_F(MatrixPanelTest, EdgeCountAfterApplyInEachView) {
  struct Case {
    const char* Name;
    bool Undirected;
    const char* Open;
    int Expected;
  };
  const Case cases[] = {
      {"undirected weights", true, "mEditProp", 2},
      {"digraph weights", false, "mEditProp", 3},
      {"digraph costs", false, "mEditPrice", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeGraph(3, c.Undirected);
    Form.Graph().SetEdge(0, 1, 4, 1);
    Form.Graph().SetEdge(1, 2, 2, 1);
    Form.Trigger(c.Open);
    if (QString::fromLatin1(c.Open) == QLatin1String("mEditProp") && !c.Undirected) {
      TypeInto(1, 3, QStringLiteral("8"));  // a third arc, 3 -> 1
    }
    Apply();
    EXPECT_EQ(Form.Graph().EdgeCount, c.Expected);
    Form.Trigger("mEditOff");
  }
}

TEST_F(MatrixPanelTest, DeleteRemovesOnlyAHeldEdgeOfAModifiedDocument) {
  struct Case {
    bool Modified;
    int First;
    int Second;
    bool Deleted;
  };
  const Case cases[] = {
      {true, 0, 1, true}, {false, 0, 1, false}, {true, -1, 1, false}, {true, 0, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Modified << " " << c.First << " " << c.Second);
    Fresh();
    MakeGraph(3, true);
    Form.Graph().SetEdge(0, 1, 4, 0);
    OpenWeights();
    if (c.Modified) {
      Form.Trigger("mEditOn");
    }
    ASSERT_EQ(Form->HasUnsavedChanges(), c.Modified);
    Form.Graph().SelFirst = c.First;
    Form.Graph().SelSecond = c.Second;
    QTest::keyClick(Form.get(), Qt::Key_Delete);
    EXPECT_EQ(Form.Graph().Weights[0][1], c.Deleted ? NoEdge : 4);
    EXPECT_EQ(CellText(2, 1), c.Deleted ? QStringLiteral("0") : QStringLiteral("4"));
    Form.Trigger("mEditOff");
  }
}

TEST_F(MatrixPanelTest, CellsAreDrawnByTheirKind) {
  MakeGraph(3, true);
  Form.Graph().SetEdge(0, 1, 4, 0);
  OpenWeights();
  ClickCell(3, 2);  // the editor covers the current cell; the others are drawn by the grid
  const auto pixelNearCorner = [this](const QImage& image, int col, int row) {
    const QRect cell = Grid().visualRect(Grid().model()->index(row, col));
    return image.pixel(cell.left() + 2, cell.top() + 2) & 0xFFFFFF;
  };
  QImage picture = Grid().grab().toImage().convertToFormat(QImage::Format_RGB32);
  struct Case {
    int Col, Row;
    TColor Colour;
  };
  const Case cases[] = {{0, 0, 0xAFBFCF}, {1, 0, 0xAFBFCF}, {0, 2, 0xAFBFCF}, {2, 2, clNavy},
                        {2, 1, 0x99AA99}, {1, 2, 0xC0C0C0}, {1, 3, 0xC0C0C0}};
  for (const Case& c : cases) {
    EXPECT_EQ(pixelNearCorner(picture, c.Col, c.Row), Rgb(c.Colour) & 0xFFFFFF)
        << c.Col << "," << c.Row;
  }
  // The headers carry their numbers: "X1" and "X2" draw differently, the corner "X" alone.
  const auto cellImage = [&](int col, int row) {
    return picture.copy(Grid().visualRect(Grid().model()->index(row, col)));
  };
  EXPECT_NE(cellImage(0, 1), cellImage(0, 2));
  EXPECT_NE(cellImage(1, 0), cellImage(0, 0));
  EXPECT_EQ(cellImage(1, 0), cellImage(0, 1)) << "both read X1";

  Grid().SetPrintColours(true);
  picture = Grid().grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (const Case& c : cases) {
    EXPECT_EQ(pixelNearCorner(picture, c.Col, c.Row), 0xFFFFFFu) << c.Col << "," << c.Row;
  }
  Grid().SetPrintColours(false);

  // In the costs view of a digraph only the cells of arcs are editable; the others are silver.
  Form.Trigger("mEditOff");
  MakeGraph(3, false);
  Form.Graph().SetEdge(0, 1, 4, 2);
  Form.Graph().SetEdge(2, 1, 6, 3);
  OpenCosts();
  ASSERT_EQ(Grid().Col(), 2);
  ASSERT_EQ(Grid().Row(), 1);
  picture = Grid().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const Case costCases[] = {{2, 3, 0x99AA99}, {3, 1, 0xC0C0C0}, {1, 2, 0xC0C0C0},
                            {3, 2, 0xC0C0C0}, {1, 1, clNavy},   {0, 3, 0xAFBFCF}};
  for (const Case& c : costCases) {
    EXPECT_EQ(pixelNearCorner(picture, c.Col, c.Row), Rgb(c.Colour) & 0xFFFFFF)
        << c.Col << "," << c.Row;
  }
  EXPECT_EQ(CellText(3, 1), QStringLiteral("0"));
  EXPECT_EQ(CellText(2, 3), QStringLiteral("3"));
}

TEST_F(MatrixPanelTest, AnEmptyGraphGivesTheCornerAloneUntilTheNextFill) {
  MakeGraph(0, true);
  OpenWeights();
  EXPECT_EQ(Grid().ColCount(), 1);
  EXPECT_EQ(Grid().RowCount(), 1);
  EXPECT_FALSE(Grid().Editor()->isVisible());
  Key(Qt::Key_Tab);
  Key(Qt::Key_Home);
  Key(Qt::Key_Return);
  EXPECT_EQ(Form.Graph().VertexCount, 0);
  Form.Trigger("mEditOff");

  MakeGraph(3, true);
  OpenWeights();
  EXPECT_EQ(Grid().ColCount(), 4);
  EXPECT_EQ(Grid().RowCount(), 4);
  EXPECT_TRUE(Grid().Editor()->isVisible());
  TypeInto(3, 1, QStringLiteral("2"));
  Apply();
  EXPECT_EQ(Form.Graph().Weights[0][2], 2);
}

TEST_F(MatrixPanelTest, EditingAndOrientationCommandsMarkTheDocument) {
  const PolyGraph path = GraphOf(true, {{40, 40}, {100, 65}, {160, 40}}, {{0, 1, 4}, {1, 2, 3}});
  Form.Put(path);
  ASSERT_FALSE(Form->HasUnsavedChanges());
  Form.Trigger("mOrient");
  EXPECT_FALSE(Form.Graph().Undirected);
  EXPECT_TRUE(Form->HasUnsavedChanges());
  EXPECT_TRUE(Form.Graph().Editing);
  EXPECT_FALSE(Form.Menu("mAlgor")->isEnabled());
  EXPECT_FALSE(Form.Menu("mImg")->isEnabled());
  EXPECT_EQ(Form.Graph().EdgeCount, 2);
  EXPECT_EQ(Form.Graph().Weights[1][0], NoEdge);
  EXPECT_EQ(Form.Status(1), Text(StatusLabels::DirectedKind));
  EXPECT_EQ(Form.Status(3), Text(StatusLabels::ArcCount) + "2");

  Form.Trigger("mEditOff");
  EXPECT_FALSE(Form.Graph().Editing);
  EXPECT_TRUE(Form.Menu("mAlgor")->isEnabled());
  EXPECT_TRUE(Form.Menu("mImg")->isEnabled());

  // A document not modified before: removing the orientation marks it.
  const PolyGraph directed = Form.Graph();
  Fresh();
  Form.Put(directed);
  ASSERT_FALSE(Form->HasUnsavedChanges());
  Form.Trigger("mUnOrient");
  EXPECT_TRUE(Form.Graph().Undirected);
  EXPECT_TRUE(Form->HasUnsavedChanges());
  EXPECT_EQ(Form.Graph().Weights[1][0], 4);
  EXPECT_EQ(Form.Graph().EdgeCount, 2);
  EXPECT_EQ(Form.Status(3), Text(StatusLabels::EdgeCount) + "2");

  // So does switching picture editing on, which drops a selection; the panel is not touched.
  Fresh();
  Form.Put(path);
  ASSERT_FALSE(Form->HasUnsavedChanges());
  Form.Graph().SelFirst = 1;
  Form.Trigger("mEditOn");
  EXPECT_TRUE(Form->HasUnsavedChanges());
  EXPECT_TRUE(Form.Graph().Editing);
  EXPECT_EQ(Form.Graph().SelFirst, -1);
  EXPECT_FALSE(Form.Menu("mAlgor")->isEnabled());
  EXPECT_FALSE(Form.Panel()->isVisible()) << "the panel is not touched";
}

TEST_F(MatrixPanelTest, PressesOnThePanelDoNotReachThePictureBelow) {
  // Vertex 2 lies under the panel's left margin, beside the grid.
  Form.Put(GraphOf(true, {{40, 40}, {375, 250}}, {}));
  OpenWeights();
  const Point vertex = Form.Graph().VertexPoint(1);
  ASSERT_EQ(PickVertex(Form.Graph(), vertex.x, vertex.y), 1);
  const QPoint onPanel = Form.Panel()->mapFrom(Form.Picture(), QPoint(vertex.x, vertex.y));
  ASSERT_TRUE(Form.Panel()->rect().contains(onPanel));
  ASSERT_EQ(Form.Panel()->childAt(onPanel), nullptr) << "the panel's own background";

  // A double click on the panel does not switch picture editing on.
  QTest::mouseDClick(Form.Panel(), Qt::LeftButton, Qt::NoModifier, onPanel);
  EXPECT_FALSE(Form.Graph().Editing);
  EXPECT_TRUE(Form.Menu("mAlgor")->isEnabled());

  // With editing on, a press there picks nothing under the panel.
  Form.Trigger("mEditOn");
  const QString status = Form.Status(0);
  QTest::mousePress(Form.Panel(), Qt::LeftButton, Qt::NoModifier, onPanel);
  EXPECT_EQ(Form.Graph().SelFirst, -1);
  EXPECT_EQ(Form.Status(0), status);
  QTest::mouseRelease(Form.Panel(), Qt::LeftButton, Qt::NoModifier, onPanel);
  EXPECT_EQ(Form.Graph().VertexPoint(1).x, vertex.x);
  EXPECT_EQ(Form.Graph().VertexPoint(1).y, vertex.y);
}

TEST_F(MatrixPanelTest, MenuKeysOfTheWindowPassTheCellEditor) {
  const QString folder = QString::fromStdString(ScratchFolder("matrix_panel_menu_keys"));
  struct CurrentFolder {
    QString Previous = QDir::currentPath();
    ~CurrentFolder() { QDir::setCurrent(Previous); }
  } restore;
  ASSERT_TRUE(QDir::setCurrent(folder));
  MakeGraph(3, true);
  OpenWeights();
  struct Case {
    Qt::Key Key;
    const char* File;
  };
  const Case cases[] = {{Qt::Key_X, "matrix.bmp"}, {Qt::Key_C, "graph.bmp"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    ClickCell(2, 1);
    Grid().Editor()->selectAll();
    ASSERT_TRUE(Grid().Editor()->hasFocus());
    Desk.ClipboardWrites = 0;
    QTest::keyClick(Grid().Editor(), c.Key, Qt::ControlModifier);
    EXPECT_EQ(Desk.ClipboardWrites, 1);
    EXPECT_TRUE(QFileInfo::exists(folder + "/" + c.File));
    EXPECT_EQ(Grid().Editor()->text(), QStringLiteral("0")) << "the editor cut nothing";
  }
  // A key that no menu item takes stays the editor's own.
  TypeInto(2, 1, QStringLiteral("7"));
  QTest::keyClick(Grid().Editor(), Qt::Key_Backspace, Qt::ControlModifier);
  EXPECT_EQ(Grid().Editor()->text(), QString()) << "the word before the caret is deleted";
  // Undo is the document's: with nothing to take back, the editor keeps its typing.
  TypeInto(2, 1, QStringLiteral("7"));
  QTest::keyClick(Grid().Editor(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Grid().Editor()->text(), QStringLiteral("7"));
}

TEST_F(MatrixPanelTest, OpeningTheAlgorithmsMenuClosesThePanel) {
  MakeGraph(3, false);
  Form.Graph().Weights[0][1] = 4;
  OpenCosts();
  std::optional<int> answered;
  AskWhileEditing(answered);
  emit Form.Menu("mAlgor")->aboutToShow();
  EXPECT_FALSE(Form.Panel()->isVisible());
  EXPECT_EQ(Form.Graph().DisplayMode, WeightsView);
  EXPECT_FALSE(Form.Prompt()->IsAsking()) << "the waiting question is cancelled";
  EXPECT_FALSE(answered);
}

TEST_F(MatrixPanelTest, TheTitleDragsThePanel) {
  MakeGraph(2, true);
  OpenWeights();
  const QPoint start = Form.Panel()->pos();
  QTest::mousePress(Form.MatrixLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  QMouseEvent move(QEvent::MouseMove, QPointF(60, 30),
                   QPointF(Form.MatrixLabel()->mapToGlobal(QPoint(60, 30))), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form.MatrixLabel(), &move);
  QTest::mouseRelease(Form.MatrixLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 30));
  EXPECT_EQ(Form.Panel()->pos(), start + QPoint(-40, 20));
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
