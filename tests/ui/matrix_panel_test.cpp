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
#include <vector>

#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/test_paths.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

QRgb Rgb(TColor colour) {
  return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
              static_cast<int>((colour >> 16) & 0xFF));
}

class MatrixPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TWorkForm>(nullptr, Desk, 1);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }

  // A document of n vertices without arcs, as after a load.
  void MakeGraph(int n, bool undirected) {
    Form->CreateGraph();
    for (int i = 0; i < n; ++i) {
      Form->Graph->AddVertex(40 + 60 * i, 40 + 25 * (i % 2));
    }
    Form->Graph->ComputeExtents();
    Form->Graph->FillMatrix(Form->Graph->Weights, NoEdge);
    Form->Graph->Undirected = undirected;
    Form->CurrentFileName = QStringLiteral("test.tgr");
    Form->UpdateMenus();
    Form->Modified = false;
  }

  void OpenWeights() {
    Form->mEditProp->trigger();
    ASSERT_TRUE(Form->MtrPanel->isVisible());
  }
  void OpenCosts() {
    Form->mEditPrice->trigger();
    ASSERT_TRUE(Form->MtrPanel->isVisible());
  }

  MatrixGrid& Grid() { return *Form->Matrix; }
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
  void Apply() { QTest::mouseClick(Form->MtrSetNew, Qt::LeftButton); }

  ScriptedDesktop Desk;
  std::unique_ptr<TWorkForm> Form;
};

TEST_F(MatrixPanelTest, ThePanelIsLaidOutAndNamed) {
  EXPECT_FALSE(Form->MtrPanel->isVisible());
  EXPECT_EQ(Form->MtrPanel->geometry(), QRect(368, 96, 410, 300));
  EXPECT_EQ(Form->MtrPanel->parentWidget(), Form->centralWidget());
  EXPECT_EQ(Form->Matrix->geometry(), QRect(14, 37, 387, 224));
  EXPECT_EQ(Form->MtrSetNew->geometry(), QRect(86, 267, 117, 25));
  EXPECT_EQ(Form->MtrGotovo->geometry(), QRect(223, 267, 101, 25));
  EXPECT_EQ(Form->MatrixLabel->height(), 24);
  EXPECT_EQ(Form->MatrixLabel->text(), Text(MatrixTitles::Design));
  EXPECT_EQ(Form->MtrSetNew->text(), QString::fromUtf8("Применить"));
  EXPECT_EQ(Form->MtrGotovo->text(), QString::fromUtf8("Готово"));
  EXPECT_EQ(Form->MtrPanel->palette().color(QPalette::Window).rgb(), Rgb(0xAABBCC));
  EXPECT_EQ(Form->MatrixLabel->palette().color(QPalette::Window).rgb(), Rgb(clNavy));
  EXPECT_EQ(Form->MatrixLabel->palette().color(QPalette::WindowText).rgb(), Rgb(clWhite));
  EXPECT_EQ(Form->Matrix->font().pixelSize(), 13);
  EXPECT_TRUE(Form->Matrix->font().bold());
  EXPECT_EQ(Form->MtrGotovo->font().pixelSize(), 19);
  EXPECT_FALSE(Form->MtrGotovo->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(Form->Matrix->focusPolicy() & Qt::TabFocus);
  for (QWidget* w : std::vector<QWidget*>{Form->MtrPanel, Form->MatrixLabel, Form->Matrix,
                                          Form->MtrSetNew, Form->MtrGotovo}) {
    EXPECT_FALSE(w->objectName().isEmpty());
    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
  }
  EXPECT_EQ(Form->Matrix->objectName(), QStringLiteral("Matrix"));
  EXPECT_EQ(Form->Matrix->columnCount(), 11);
  EXPECT_EQ(Form->Matrix->columnWidth(0), 34);
  EXPECT_EQ(Form->Matrix->columnWidth(10), 32);
  EXPECT_EQ(Form->Matrix->rowHeight(3), 19);
  // The window's creation made row 1, column 2 current.
  EXPECT_EQ(Grid().Col(), 2);
  EXPECT_EQ(Grid().Row(), 1);
}

TEST_F(MatrixPanelTest, UndirectedTypingMirrorsAndApplyStoresOneEdgeBothWays) {
  MakeGraph(4, true);
  OpenWeights();
  EXPECT_EQ(Form->MatrixLabel->text(), Text(MatrixTitles::Capacities));
  ASSERT_EQ(Grid().ColCount(), 5);
  ASSERT_EQ(Grid().RowCount(), 5);
  TypeInto(3, 1, QStringLiteral("7"));
  EXPECT_EQ(CellText(3, 1), QStringLiteral("7"));
  EXPECT_EQ(CellText(1, 3), QStringLiteral("7")) << "mirrored at once";
  // Whatever is typed mirrors, letters included.
  TypeInto(4, 2, QStringLiteral("x"));
  EXPECT_EQ(CellText(2, 4), QStringLiteral("x"));

  Apply();
  EXPECT_EQ(Form->Graph->Weights[0][2], 7);
  EXPECT_EQ(Form->Graph->Weights[2][0], 7);
  EXPECT_EQ(Form->Graph->Weights[1][3], NoEdge);
  EXPECT_EQ(Form->Graph->EdgeCount, 1);
  EXPECT_TRUE(Form->MtrPanel->isVisible()) << "the panel stays open";
  EXPECT_EQ(CellText(4, 2), QStringLiteral("x")) << "the grid keeps the texts as typed";
  EXPECT_TRUE(Form->AnswerAccepted);
  EXPECT_TRUE(Form->Modified) << "an applied grid is a change to the document";
  EXPECT_EQ(Form->StatusText(3), Text(StatusLabels::EdgeCount) + "1");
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
    Form->Graph->Weights[3][1] = 3;
    OpenWeights();
    ASSERT_EQ(CellText(2, 4), QStringLiteral("3"));
    TypeInto(4, 2, QString::fromUtf8(c.Typed));
    EXPECT_EQ(CellText(4, 2), QString::fromUtf8(c.Typed));
    EXPECT_EQ(CellText(2, 4), QString::fromUtf8(c.Opposite));
    EXPECT_EQ(CellText(1, 1), QStringLiteral("0"));
  }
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
    Form->Graph->Weights[0][1] = 4;
    Form->Graph->Weights[2][0] = 6;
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
      // Neither can a move by code or a key land there.
      Form->SelectMatrixCell(refused.y(), refused.x());
      EXPECT_FALSE(Grid().Col() == refused.x() && Grid().Row() == refused.y());
      ClickCell(last.x(), last.y());
    }
    Form->mEditOff->trigger();
  }
}

TEST_F(MatrixPanelTest, ACellRefusedInTheNewViewTakesNoTyping) {
  MakeGraph(3, false);
  Form->Graph->SetEdge(0, 1, 4, 5);
  Form->Graph->HasCosts = true;
  OpenWeights();
  ClickCell(1, 2);  // the arc 2 -> 1, which does not exist
  // In the costs view that cell is refused: the grid moves to the first arc's cell, so that
  // typing there cannot clear the cost of the opposite arc 1 -> 2.
  OpenCosts();
  EXPECT_EQ(Grid().Col(), 2);
  EXPECT_EQ(Grid().Row(), 1);
  EXPECT_TRUE(Grid().Editor()->isVisible());
  Apply();
  EXPECT_EQ(Form->Graph->Costs[0][1], 5);

  // Without any arc no cell may be edited, and the editor stays closed.
  Form->mEditOff->trigger();
  MakeGraph(3, false);
  OpenCosts();
  EXPECT_FALSE(Grid().Editor()->isVisible());
  ClickCell(2, 1);
  EXPECT_FALSE(Grid().Editor()->isVisible());
}

TEST_F(MatrixPanelTest, SelectMatrixCellSetsTheRowFirstThenTheColumn) {
  MakeGraph(4, true);
  OpenWeights();
  ClickCell(4, 1);
  // (row 3, column 4): row 3 in column 4 is allowed, then column 4 is kept.
  Form->SelectMatrixCell(3, 4);
  EXPECT_EQ(Grid().Row(), 3);
  EXPECT_EQ(Grid().Col(), 4);
  // From (4, 3) to (row 1, column 2): row 1 first gives (4, 1), then column 2 gives (2, 1).
  Form->SelectMatrixCell(1, 2);
  EXPECT_EQ(Grid().Row(), 1);
  EXPECT_EQ(Grid().Col(), 2);
  // From (2, 1) to (row 3, column 4): the intermediate cell (2, 3) is refused, so the row stays
  // and only the column moves.
  Form->SelectMatrixCell(3, 4);
  EXPECT_EQ(Grid().Row(), 1);
  EXPECT_EQ(Grid().Col(), 4);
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
  Form->mEditOff->trigger();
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
  EXPECT_EQ(Form->Graph->Weights[0][1], 9);
  EXPECT_EQ(Form->Graph->EdgeCount, 1);

  // Typed but not applied, then hidden: Enter on the window reads nothing.
  TypeInto(3, 1, QStringLiteral("4"));
  Form->mEditOff->trigger();
  EXPECT_FALSE(Form->MtrPanel->isVisible());
  QTest::keyClick(Form.get(), Qt::Key_Return);
  EXPECT_EQ(Form->Graph->Weights[0][2], NoEdge);

  // The flows are shown read-only: Enter reads nothing either.
  Form->mFF->trigger();
  ASSERT_TRUE(Form->MtrPanel->isVisible());
  EXPECT_FALSE(Form->MtrSetNew->isEnabled());
  EXPECT_FALSE(Form->Matrix->isEnabled());
  QTest::keyClick(Form.get(), Qt::Key_Return);
  EXPECT_EQ(Form->Graph->Weights[0][1], 9);
  EXPECT_EQ(Form->Graph->DisplayMode, FlowView);
}

TEST_F(MatrixPanelTest, EscapeAndDoneCloseThePanelAndRestoreTheView) {
  MakeGraph(3, false);
  Form->Graph->Weights[0][1] = 4;
  OpenCosts();
  EXPECT_EQ(Form->Graph->DisplayMode, CostView);
  EXPECT_EQ(Form->MatrixLabel->text(), Text(MatrixTitles::Costs));
  EXPECT_TRUE(Form->mCopyMatr->isEnabled());
  // Opening the costs again while they are shown closes first, so the saved view survives.
  OpenCosts();
  EXPECT_EQ(Form->SavedMode, WeightsView);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Form->MtrPanel->isVisible());
  EXPECT_EQ(Form->Graph->DisplayMode, WeightsView);
  EXPECT_EQ(Form->MatrixLabel->text(), Text(MatrixTitles::Capacities));
  EXPECT_TRUE(Form->AnswerCancelled);
  EXPECT_FALSE(Form->mCopyMatr->isEnabled());
  EXPECT_FALSE(Form->MtrPrint->isEnabled());

  OpenCosts();
  Form->MtrGotovo->setFocus();
  QTest::keyClick(Form->MtrGotovo, Qt::Key_Escape);
  EXPECT_FALSE(Form->MtrPanel->isVisible());
  OpenWeights();
  QTest::mouseClick(Form->MtrGotovo, Qt::LeftButton);
  EXPECT_FALSE(Form->MtrPanel->isVisible());
  // Enter on a focused button is that button's click.
  OpenWeights();
  TypeInto(2, 1, QStringLiteral("6"));
  Form->MtrSetNew->setFocus();
  QTest::keyClick(Form->MtrSetNew, Qt::Key_Return);
  EXPECT_EQ(Form->Graph->Weights[0][1], 6);
  EXPECT_TRUE(Form->MtrPanel->isVisible());
}

TEST_F(MatrixPanelTest, TheCostViewKeepsCostsOffTheArcsAndCountsTheArcs) {
  MakeGraph(3, false);
  Form->Graph->Weights[0][1] = 4;
  Form->Graph->Weights[1][2] = 5;
  Form->Graph->Costs[2][0] = 77;  // no arc there
  Form->Graph->EdgeCount = 2;
  OpenCosts();
  EXPECT_EQ(CellText(1, 3), QStringLiteral("0"));
  TypeInto(2, 1, QStringLiteral("3"));
  TypeInto(3, 2, QStringLiteral("0"));
  // The "0" that typing 3 put into the opposite cell lies on no arc and is not read.
  EXPECT_EQ(CellText(1, 2), QStringLiteral("0"));
  Apply();
  EXPECT_EQ(Form->Graph->Costs[0][1], 3);
  EXPECT_EQ(Form->Graph->Costs[1][2], 0);
  EXPECT_EQ(Form->Graph->Costs[2][0], 77);
  EXPECT_EQ(Form->Graph->Weights[0][1], 4);
  EXPECT_EQ(Form->Graph->EdgeCount, 2);
  EXPECT_TRUE(Form->Graph->HasCosts);
  EXPECT_EQ(Form->StatusText(0), Text(StatusLabels::HasCosts));
}

TEST_F(MatrixPanelTest, EdgeCountAfterApplyInEachView) {
  struct Case {
    const char* Name;
    bool Undirected;
    void (TWorkForm::*Open)();
    int Expected;
  };
  const Case cases[] = {
      {"undirected weights", true, &TWorkForm::mEditPropClick, 2},
      {"digraph weights", false, &TWorkForm::mEditPropClick, 3},
      {"digraph costs", false, &TWorkForm::mEditPriceClick, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeGraph(3, c.Undirected);
    Form->Graph->SetEdge(0, 1, 4, 1);
    Form->Graph->SetEdge(1, 2, 2, 1);
    (Form.get()->*c.Open)();
    if (c.Open == &TWorkForm::mEditPropClick && !c.Undirected) {
      TypeInto(1, 3, QStringLiteral("8"));  // a third arc, 3 -> 1
    }
    Apply();
    EXPECT_EQ(Form->Graph->EdgeCount, c.Expected);
    Form->mEditOff->trigger();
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
    MakeGraph(3, true);
    Form->Graph->SetEdge(0, 1, 4, 0);
    OpenWeights();
    Form->Modified = c.Modified;
    Form->Graph->SelFirst = c.First;
    Form->Graph->SelSecond = c.Second;
    QTest::keyClick(Form.get(), Qt::Key_Delete);
    EXPECT_EQ(Form->Graph->Weights[0][1], c.Deleted ? NoEdge : 4);
    EXPECT_EQ(CellText(2, 1), c.Deleted ? QStringLiteral("0") : QStringLiteral("4"));
    Form->mEditOff->trigger();
  }
}

TEST_F(MatrixPanelTest, CellsAreDrawnByTheirKind) {
  MakeGraph(3, true);
  Form->Graph->SetEdge(0, 1, 4, 0);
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

  Form->PrintingMatrix = true;
  picture = Grid().grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (const Case& c : cases) {
    EXPECT_EQ(pixelNearCorner(picture, c.Col, c.Row), 0xFFFFFFu) << c.Col << "," << c.Row;
  }
  Form->PrintingMatrix = false;

  // In the costs view of a digraph only the cells of arcs are editable; the others are silver.
  Form->mEditOff->trigger();
  MakeGraph(3, false);
  Form->Graph->SetEdge(0, 1, 4, 2);
  Form->Graph->SetEdge(2, 1, 6, 3);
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
  EXPECT_EQ(Form->Graph->VertexCount, 0);
  Form->mEditOff->trigger();

  MakeGraph(3, true);
  OpenWeights();
  EXPECT_EQ(Grid().ColCount(), 4);
  EXPECT_EQ(Grid().RowCount(), 4);
  EXPECT_TRUE(Grid().Editor()->isVisible());
  TypeInto(3, 1, QStringLiteral("2"));
  Apply();
  EXPECT_EQ(Form->Graph->Weights[0][2], 2);
}

TEST_F(MatrixPanelTest, EditingAndOrientationCommandsMarkTheDocument) {
  MakeGraph(3, true);
  Form->Graph->SetEdge(0, 1, 4, 0);
  Form->Graph->SetEdge(1, 2, 3, 0);
  Form->Graph->EdgeCount = 2;

  Form->mOrient->trigger();
  EXPECT_FALSE(Form->Graph->Undirected);
  EXPECT_TRUE(Form->Modified);
  EXPECT_TRUE(Form->Graph->Editing);
  EXPECT_FALSE(Form->mAlgor->isEnabled());
  EXPECT_FALSE(Form->mImg->isEnabled());
  EXPECT_EQ(Form->Graph->EdgeCount, 2);
  EXPECT_EQ(Form->Graph->Weights[1][0], NoEdge);
  EXPECT_EQ(Form->StatusText(1), Text(StatusLabels::DirectedKind));
  EXPECT_EQ(Form->StatusText(3), Text(StatusLabels::ArcCount) + "2");

  Form->mEditOff->trigger();
  EXPECT_FALSE(Form->Graph->Editing);
  EXPECT_TRUE(Form->mAlgor->isEnabled());
  EXPECT_TRUE(Form->mImg->isEnabled());

  Form->Modified = false;
  Form->mUnOrient->trigger();
  EXPECT_TRUE(Form->Graph->Undirected);
  EXPECT_TRUE(Form->Modified);
  EXPECT_EQ(Form->Graph->Weights[1][0], 4);
  EXPECT_EQ(Form->Graph->EdgeCount, 2);
  EXPECT_EQ(Form->StatusText(3), Text(StatusLabels::EdgeCount) + "2");

  Form->Modified = false;
  Form->Graph->SelFirst = 1;
  Form->mEditOn->trigger();
  EXPECT_TRUE(Form->Modified);
  EXPECT_TRUE(Form->Graph->Editing);
  EXPECT_EQ(Form->Graph->SelFirst, -1);
  EXPECT_FALSE(Form->mAlgor->isEnabled());
  EXPECT_FALSE(Form->MtrPanel->isVisible()) << "the panel is not touched";
}

TEST_F(MatrixPanelTest, PressesOnThePanelDoNotReachThePictureBelow) {
  // Vertex 2 lies under the panel's left margin, beside the grid.
  Form->CreateGraph();
  Form->Graph->AddVertex(40, 40);
  Form->Graph->AddVertex(375, 250);
  Form->Graph->ComputeExtents();
  Form->Graph->FillMatrix(Form->Graph->Weights, NoEdge);
  Form->UpdateMenus();
  OpenWeights();
  const Point vertex = Form->Graph->VertexPoint(1);
  ASSERT_EQ(Form->Graph->PickVertex(vertex.x, vertex.y), 1);
  const QPoint onPanel = Form->MtrPanel->mapFrom(Form->centralWidget(), QPoint(vertex.x, vertex.y));
  ASSERT_TRUE(Form->MtrPanel->rect().contains(onPanel));
  ASSERT_EQ(Form->MtrPanel->childAt(onPanel), nullptr) << "the panel's own background";

  // A double click on the panel does not switch picture editing on.
  QTest::mouseDClick(Form->MtrPanel, Qt::LeftButton, Qt::NoModifier, onPanel);
  EXPECT_FALSE(Form->Graph->Editing);
  EXPECT_TRUE(Form->mAlgor->isEnabled());

  // With editing on, a press there picks nothing under the panel.
  Form->mEditOn->trigger();
  const QString status = Form->StatusText(0);
  QTest::mousePress(Form->MtrPanel, Qt::LeftButton, Qt::NoModifier, onPanel);
  EXPECT_EQ(Form->Graph->SelFirst, -1);
  EXPECT_EQ(Form->StatusText(0), status);
  QTest::mouseRelease(Form->MtrPanel, Qt::LeftButton, Qt::NoModifier, onPanel);
  EXPECT_EQ(Form->Graph->VertexPoint(1).x, vertex.x);
  EXPECT_EQ(Form->Graph->VertexPoint(1).y, vertex.y);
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
  QTest::keyClick(Grid().Editor(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Grid().Editor()->text(), QStringLiteral("0"));
}

TEST_F(MatrixPanelTest, OpeningTheAlgorithmsMenuClosesThePanel) {
  MakeGraph(3, false);
  Form->Graph->Weights[0][1] = 4;
  OpenCosts();
  Form->AnswerCancelled = false;
  emit Form->mAlgor->aboutToShow();
  EXPECT_FALSE(Form->MtrPanel->isVisible());
  EXPECT_EQ(Form->Graph->DisplayMode, WeightsView);
  EXPECT_TRUE(Form->AnswerCancelled);
}

TEST_F(MatrixPanelTest, TheTitleDragsThePanel) {
  MakeGraph(2, true);
  OpenWeights();
  const QPoint start = Form->MtrPanel->pos();
  QTest::mousePress(Form->MatrixLabel, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  QMouseEvent move(QEvent::MouseMove, QPointF(60, 30),
                   QPointF(Form->MatrixLabel->mapToGlobal(QPoint(60, 30))), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form->MatrixLabel, &move);
  QTest::mouseRelease(Form->MatrixLabel, Qt::LeftButton, Qt::NoModifier, QPoint(60, 30));
  EXPECT_EQ(Form->MtrPanel->pos(), start + QPoint(-40, 20));
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
