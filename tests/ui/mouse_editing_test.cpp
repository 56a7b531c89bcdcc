// Editing the picture with the mouse, driven by real mouse events on the work window's
// picture: selecting and dragging a vertex, picking and reversing an edge, drawing a new arc
// with Shift held and answering its capacity in the prompt panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/poly_graph.h"
#include "support/gui_test_main.h"
#include "support/scripted_desktop.h"
#include "support/work_window.h"
#include "ui/work/matrix_grid.h"
#include "ui/work/texts.h"
#include "ui/work/work_form.h"

namespace {

bool IsBlue(QRgb c) {
  return qBlue(c) > 200 && qRed(c) < 90 && qGreen(c) < 90;
}

bool IsGray(QRgb c) {
  return std::abs(qRed(c) - qGreen(c)) < 30 && std::abs(qGreen(c) - qBlue(c)) < 30 &&
         qRed(c) > 60 && qRed(c) < 220;
}

// The pixels on and beside the stretch of the segment a-b between 15 and 35 per cent of its
// length: clear of both vertex discs and of the label, which sits 4/7 of the way from the tail.
std::vector<QRgb> EdgePixels(const QImage& image, QPoint a, QPoint b) {
  std::vector<QRgb> pixels;
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  const double length = std::hypot(dx, dy);
  for (double t = 0.15; t <= 0.35; t += 0.01) {
    for (int off = -2; off <= 2; ++off) {
      const int x = static_cast<int>(std::lround(a.x() + t * dx - off * dy / length));
      const int y = static_cast<int>(std::lround(a.y() + t * dy + off * dx / length));
      pixels.push_back(image.pixel(x, y));
    }
  }
  return pixels;
}

bool AnyPixel(const std::vector<QRgb>& pixels, bool (*test)(QRgb)) {
  for (QRgb c : pixels) {
    if (test(c)) {
      return true;
    }
  }
  return false;
}

// How many of sixteen points on the circle of the vertex outline around p are blue.
int BlueOutlinePoints(const QImage& image, QPoint p) {
  int count = 0;
  for (int k = 0; k < 16; ++k) {
    const double angle = k * M_PI / 8;
    bool blue = false;
    for (int r = 12; r <= 14; ++r) {
      const int x = p.x() + static_cast<int>(std::lround(r * std::cos(angle)));
      const int y = p.y() + static_cast<int>(std::lround(r * std::sin(angle)));
      blue = blue || IsBlue(image.pixel(x, y));
    }
    count += blue ? 1 : 0;
  }
  return count;
}

bool ShownSelected(const QImage& image, QPoint p) {
  return BlueOutlinePoints(image, p) >= 12;
}

class MouseEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Owned = ShowNewWindow(Dialogs);
    Window = WorkWindow(Owned.get());
  }

  // Puts a graph into the window as a loaded file would and switches editing on.
  void PutGraph(bool undirected, const std::vector<QPoint>& places, const std::vector<Arc>& arcs) {
    Window.Put(GraphOf(undirected, places, arcs));
    Window.Graph().Editing = true;
    Window.Graph().SelFirst = -1;
    Window.Graph().SelSecond = -1;
    Window->ShowDocumentState();
    ASSERT_FALSE(Window->HasUnsavedChanges());
  }

  QPoint Place(int v) const { return Window.Place(v); }
  void Move(QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {}) {
    Window.Move(pos, buttons, modifiers);
  }
  void Press(Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers modifiers = {}) {
    Window.Press(button, pos, modifiers);
  }
  void Release(Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers modifiers = {}) {
    Window.Release(button, pos, modifiers);
  }

  // Draws an arc with Shift held throughout: left press on the tail, release, right press on
  // the head and its release. The capacity question is then open.
  void DrawArcWithShift(int tail, int head, Qt::MouseButton headButton = Qt::RightButton) {
    Press(Qt::LeftButton, Place(tail), Qt::ShiftModifier);
    Release(Qt::LeftButton, Place(tail), Qt::ShiftModifier);
    Press(headButton, Place(head), Qt::ShiftModifier);
    Release(headButton, Place(head), Qt::ShiftModifier);
  }

  // Answers the open question: the text typed over the edit box and Enter; a null QString
  // accepts the box as it stands; std::nullopt cancels.
  void AnswerPrompt(const std::optional<QString>& answer) {
    if (!answer) {
      QTest::mouseClick(Window.NotGo(), Qt::LeftButton);
    } else if (answer->isNull()) {
      QTest::keyClick(Window.Otvet(), Qt::Key_Return);
    } else {
      Window.Answer(*answer);
    }
  }

  ScriptedDesktop Dialogs;
  std::unique_ptr<TWorkForm> Owned;
  WorkWindow Window;
};

// Four vertices: 3 (index 2) is joined to 1 and 4; 1 and 2 are joined away from 3.
const std::vector<QPoint> Square = {{100, 100}, {300, 100}, {100, 300}, {300, 300}};
const std::vector<Arc> SquareEdges = {{0, 1, 4}, {0, 2, 6}, {2, 3, 8}};

TEST_F(MouseEditingTest, DraggedVertexTrailsThePointerAndTheReleaseDrawsItsPlace) {
  PutGraph(true, Square, SquareEdges);

  Press(Qt::LeftButton, Place(2));
  EXPECT_EQ(Window.Status(0), Text(StatusLabels::VertexSelected));
  EXPECT_EQ(Window.Status(1), QStringLiteral("3"));
  EXPECT_EQ(Window.Graph().SelFirst, 2);
  EXPECT_EQ(Window.Graph().SelSecond, -1);
  {
    const QImage& shown = Window->OffscreenPicture();
    EXPECT_TRUE(ShownSelected(shown, Place(2)));
    // The edges at vertex 3 are highlighted, the edge between 1 and 2 is dimmed.
    EXPECT_TRUE(AnyPixel(EdgePixels(shown, Place(2), Place(0)), IsBlue));
    EXPECT_TRUE(AnyPixel(EdgePixels(shown, Place(2), Place(3)), IsBlue));
    const std::vector<QRgb> far = EdgePixels(shown, Place(0), Place(1));
    EXPECT_FALSE(AnyPixel(far, IsBlue));
    EXPECT_TRUE(AnyPixel(far, IsGray));
  }

  const QPoint start(100, 300);
  const QPoint first(160, 330);
  const QPoint second(220, 360);
  Move(first, Qt::LeftButton);
  EXPECT_EQ(Place(2), first);
  // The shown picture is one movement behind: the vertex is still drawn where it was, on the
  // off-screen picture and on the screen.
  EXPECT_TRUE(ShownSelected(Window->OffscreenPicture(), start));
  EXPECT_FALSE(ShownSelected(Window->OffscreenPicture(), first));
  const QImage onScreen = Window.Picture()->grab().toImage();
  EXPECT_TRUE(ShownSelected(onScreen, start));
  EXPECT_FALSE(ShownSelected(onScreen, first));

  Move(second, Qt::LeftButton);
  EXPECT_EQ(Place(2), second);
  EXPECT_TRUE(ShownSelected(Window->OffscreenPicture(), first));
  EXPECT_FALSE(ShownSelected(Window->OffscreenPicture(), second));
  EXPECT_TRUE(Window->HasUnsavedChanges());

  Release(Qt::LeftButton, second);
  EXPECT_EQ(Window.Graph().SelFirst, -1);
  EXPECT_EQ(Place(2), second);
  // Redrawn at the final place with no selection: every edge dimmed while editing is on.
  const QImage& shown = Window->OffscreenPicture();
  EXPECT_EQ(BlueOutlinePoints(shown, second), 0);
  EXPECT_EQ(BlueOutlinePoints(shown, start), 0);
  for (const auto& [a, b] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{2, 3}}) {
    const std::vector<QRgb> pixels = EdgePixels(shown, Place(a), Place(b));
    EXPECT_FALSE(AnyPixel(pixels, IsBlue)) << a + 1 << "-" << b + 1;
    EXPECT_TRUE(AnyPixel(pixels, IsGray)) << a + 1 << "-" << b + 1;
  }
  // The status keeps the selection's text.
  EXPECT_EQ(Window.Status(0), Text(StatusLabels::VertexSelected));
  EXPECT_EQ(Window.Status(1), QStringLiteral("3"));
}

TEST_F(MouseEditingTest, OnlyShiftCountsAmongTheModifierKeys) {
  PutGraph(false, Square, SquareEdges);
  // Ctrl and Alt held: an ordinary press that selects and drags.
  Press(Qt::LeftButton, Place(0), Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(Window.Graph().SelFirst, 0);
  Move(QPoint(150, 180), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(Place(0), QPoint(150, 180));
  // Shift held: movements do nothing.
  Move(QPoint(170, 190), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(Place(0), QPoint(150, 180));
  Release(Qt::LeftButton, QPoint(170, 190), Qt::ControlModifier);
  EXPECT_EQ(Window.Graph().SelFirst, -1);
}

struct NewArcCase {
  const char* Name;
  bool Undirected;
  Qt::MouseButton HeadButton;
};

class NewArcTest : public MouseEditingTest, public ::testing::WithParamInterface<NewArcCase> {};

TEST_P(NewArcTest, ShiftPressesOnTailAndHeadMakeTheArcAfterThePrompt) {
  const NewArcCase& c = GetParam();
  PutGraph(c.Undirected, Square, {{2, 3, 8}});

  DrawArcWithShift(0, 1, c.HeadButton);
  ASSERT_TRUE(Window.Asking());
  EXPECT_EQ(Window.Vopros()->text(), Text(PromptTexts[CapacityPrompt]));
  // Nothing changes until the capacity is answered.
  EXPECT_EQ(Window.Graph().Weights[0][1], NoEdge);
  AnswerPrompt(QStringLiteral("5"));

  const PolyGraph& g = Window.Graph();
  EXPECT_EQ(g.Weights[0][1], 5);
  EXPECT_EQ(g.Costs[0][1], 0);
  EXPECT_EQ(g.Weights[1][0], c.Undirected ? 5 : NoEdge);
  if (c.Undirected) {
    EXPECT_EQ(g.Costs[1][0], 0);
  }
  EXPECT_EQ(g.Weights[2][3], 8);
  EXPECT_TRUE(Window->HasUnsavedChanges());
  EXPECT_FALSE(Window.Asking());
  EXPECT_EQ(g.SelFirst, -1);
  // The new arc is on the picture.
  EXPECT_TRUE(AnyPixel(EdgePixels(Window->OffscreenPicture(), Place(0), Place(1)), IsGray));
}

INSTANTIATE_TEST_SUITE_P(Kinds, NewArcTest,
                         ::testing::Values(NewArcCase{"Digraph", false, Qt::RightButton},
                                           NewArcCase{"DigraphMiddle", false, Qt::MiddleButton},
                                           NewArcCase{"Undirected", true, Qt::RightButton}),
                         [](const auto& info) { return std::string(info.param.Name); });

// An arc drawn with the mouse while the matrix panel is open shows in the grid at once, so the
// next "Применить" keeps it.
TEST_F(MouseEditingTest, ANewArcShowsInTheOpenGrid) {
  for (bool undirected : {false, true}) {
    SCOPED_TRACE(undirected);
    SetUp();
    PutGraph(undirected, Square, {{2, 3, 8}});
    Window.Trigger("mEditProp");
    Window.Graph().Editing = true;
    ASSERT_TRUE(Window.Panel()->isVisible());
    DrawArcWithShift(0, 1);
    AnswerPrompt(QStringLiteral("5"));
    ASSERT_EQ(Window.Graph().Weights[0][1], 5);
    EXPECT_EQ(Window.Grid()->CellText(2, 1), QStringLiteral("5"));
    QTest::mouseClick(Window.Apply(), Qt::LeftButton);
    EXPECT_EQ(Window.Graph().Weights[0][1], 5);
    EXPECT_EQ(Window.Graph().Weights[1][0], undirected ? 5 : NoEdge);
    EXPECT_EQ(Window.Graph().Weights[2][3], 8);
  }
}

// Drawing an arc that exists again changes its capacity only; its cost stays.
TEST_F(MouseEditingTest, ARedrawnArcKeepsItsCost) {
  for (bool undirected : {false, true}) {
    SCOPED_TRACE(undirected);
    SetUp();
    PutGraph(undirected, Square, {{0, 1, 8, 2}});
    Window.Graph().Costs[2][3] = 9;  // a cost where there is no arc
    DrawArcWithShift(0, 1);
    AnswerPrompt(QStringLiteral("3"));
    EXPECT_EQ(Window.Graph().Weights[0][1], 3);
    EXPECT_EQ(Window.Graph().Costs[0][1], 2);
    if (undirected) {
      EXPECT_EQ(Window.Graph().Costs[1][0], 2);
    }
    // A new arc starts without a cost.
    DrawArcWithShift(2, 3);
    AnswerPrompt(QStringLiteral("4"));
    EXPECT_EQ(Window.Graph().Weights[2][3], 4);
    EXPECT_EQ(Window.Graph().Costs[2][3], 0);
  }
}

TEST_F(MouseEditingTest, CapacityPromptOpensWithThePreviousAnswer) {
  PutGraph(false, Square, {});
  DrawArcWithShift(0, 1);
  AnswerPrompt(QStringLiteral("37"));
  ASSERT_EQ(Window.Graph().Weights[0][1], 37);

  // The second prompt shows 37 again; accepting it as it stands repeats the answer.
  DrawArcWithShift(2, 3);
  EXPECT_EQ(Window.Otvet()->text(), QStringLiteral("37"));
  AnswerPrompt(QString());
  EXPECT_EQ(Window.Graph().Weights[2][3], 37);
}

struct CapacityCase {
  const char* Name;
  const char* Answer;
  std::int32_t Stored;       // the weight of the arc 1 -> 2 afterwards
  const char* RefusalStart;  // the message's table text, or nullptr when accepted
  const char* RefusalBound;
};

class CapacityTest : public MouseEditingTest, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(CapacityTest, EveryLegalWeightIsAcceptedAndNoMore) {
  const CapacityCase& c = GetParam();
  PutGraph(false, Square, {});
  DrawArcWithShift(0, 1);
  AnswerPrompt(QString::fromLatin1(c.Answer));
  // A refused answer leaves the prompt waiting; it is then cancelled.
  if (Window.Asking()) {
    AnswerPrompt(std::nullopt);
  }

  EXPECT_EQ(Window.Graph().Weights[0][1], c.Stored);
  EXPECT_FALSE(Window.Asking());
  if (c.RefusalStart == nullptr) {
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(Window->HasUnsavedChanges());
  } else {
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Text, Text(c.RefusalStart) + QString::fromLatin1(c.RefusalBound));
    EXPECT_FALSE(Window->HasUnsavedChanges());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CapacityTest,
    ::testing::Values(CapacityCase{"One", "1", 1, nullptr, nullptr},
                      CapacityCase{"MaxWeight", "214748363", MaxWeight, nullptr, nullptr},
                      CapacityCase{"NoEdge", "214748364", NoEdge, ErrorTexts[CapacityError],
                                   "214748363"},
                      CapacityCase{"Zero", "0", NoEdge, NumberTooSmallText, "0"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MouseEditingTest, CancelledPromptOrAMissingTailMakesNoArc) {
  PutGraph(false, Square, {});
  DrawArcWithShift(0, 1);
  AnswerPrompt(std::nullopt);
  EXPECT_EQ(Window.Graph().Weights[0][1], NoEdge);
  EXPECT_EQ(Window.Graph().SelFirst, -1);

  // A Shift-left press on the empty picture chooses no tail: the status shows 0 and the
  // prompt's answer is refused by the graph.
  Press(Qt::LeftButton, QPoint(200, 200), Qt::ShiftModifier);
  EXPECT_EQ(Window.Status(0), Text(StatusLabels::VertexSelected));
  EXPECT_EQ(Window.Status(1), QStringLiteral("0"));
  Release(Qt::LeftButton, QPoint(200, 200), Qt::ShiftModifier);
  Press(Qt::RightButton, Place(1), Qt::ShiftModifier);
  Release(Qt::RightButton, Place(1), Qt::ShiftModifier);
  ASSERT_TRUE(Window.Asking());
  AnswerPrompt(QStringLiteral("5"));
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(Window.Graph().Weights[i][j], NoEdge) << i << "," << j;
    }
  }
  EXPECT_FALSE(Window->HasUnsavedChanges());

  // A Shift-right press that hits no vertex drops the selection without a prompt.
  Press(Qt::LeftButton, Place(0), Qt::ShiftModifier);
  Release(Qt::LeftButton, Place(0), Qt::ShiftModifier);
  Press(Qt::RightButton, QPoint(200, 200), Qt::ShiftModifier);
  EXPECT_EQ(Window.Graph().SelFirst, -1);
  EXPECT_FALSE(Window.Asking());
  Release(Qt::RightButton, QPoint(200, 200), Qt::ShiftModifier);
}

TEST_F(MouseEditingTest, ShiftReleasedBetweenThePressesMakesTheTailFollowThePointer) {
  PutGraph(false, Square, {});
  Press(Qt::LeftButton, Place(0), Qt::ShiftModifier);
  Release(Qt::LeftButton, Place(0), Qt::ShiftModifier);
  EXPECT_EQ(Window.Graph().SelFirst, 0);

  // Shift is up now: the first movement, with no button held, moves vertex 1.
  Move(QPoint(180, 150), Qt::NoButton);
  EXPECT_EQ(Place(0), QPoint(180, 150));
  Move(Place(1), Qt::NoButton);
  EXPECT_EQ(Place(0), Place(1));

  // The right press over vertex 2 now lands on vertex 1 itself; no prompt and no arc.
  Press(Qt::RightButton, Place(1));
  Release(Qt::RightButton, Place(1));
  EXPECT_FALSE(Window.Asking());
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(Window.Graph().Weights[i][j], NoEdge) << i << "," << j;
    }
  }
  EXPECT_EQ(Window.Graph().SelFirst, -1);
}

struct EdgePickCase {
  const char* Name;
  bool Undirected;
  Qt::MouseButton Button;
  bool Reversed;
  int GridRow;
  int GridColumn;
  const char* StatusLabel;
};

class EdgePickTest : public MouseEditingTest, public ::testing::WithParamInterface<EdgePickCase> {};

TEST_P(EdgePickTest, PressOnAnEdgeSelectsItsCell) {
  const EdgePickCase& c = GetParam();
  PutGraph(c.Undirected, Square, {{0, 1, 7}, {2, 3, 8}});
  const QPoint onEdge(200, 101);

  Press(c.Button, onEdge);
  const PolyGraph& g = Window.Graph();
  EXPECT_EQ(g.Weights[c.Reversed ? 1 : 0][c.Reversed ? 0 : 1], 7);
  EXPECT_EQ(g.Weights[c.Reversed ? 0 : 1][c.Reversed ? 1 : 0], c.Undirected ? 7 : NoEdge);
  EXPECT_EQ(Window.Grid()->Row(), c.GridRow);
  EXPECT_EQ(Window.Grid()->Col(), c.GridColumn);
  EXPECT_EQ(Window.Status(0), Text(c.StatusLabel));
  EXPECT_EQ(Window.Status(1), QStringLiteral("(1, 2)"));
  EXPECT_EQ(Window->HasUnsavedChanges(), c.Reversed);
  // The arc is held under the pressed button and drawn highlighted with its ends.
  EXPECT_GE(g.SelFirst, 0);
  EXPECT_GE(g.SelSecond, 0);
  EXPECT_TRUE(ShownSelected(Window->OffscreenPicture(), Place(0)));
  EXPECT_TRUE(ShownSelected(Window->OffscreenPicture(), Place(1)));
  EXPECT_TRUE(AnyPixel(EdgePixels(Window->OffscreenPicture(), Place(0), Place(1)), IsBlue));
  if (c.Reversed) {
    // The grid was refilled: the arc's weight now stands in row 2, column 1.
    EXPECT_EQ(Window.Grid()->CellText(1, 2), QStringLiteral("7"));
    EXPECT_EQ(Window.Grid()->CellText(2, 1), QStringLiteral("0"));
  }

  // A movement while the arc is held moves nothing; the release drops the selection.
  Move(QPoint(220, 140), c.Button);
  EXPECT_EQ(Place(0), QPoint(100, 100));
  EXPECT_EQ(Place(1), QPoint(300, 100));
  Release(c.Button, QPoint(220, 140));
  EXPECT_EQ(g.SelFirst, -1);
  EXPECT_EQ(g.SelSecond, -1);
  EXPECT_EQ(Window.Grid()->Row(), c.GridRow);
  EXPECT_EQ(Window.Grid()->Col(), c.GridColumn);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, EdgePickTest,
    ::testing::Values(EdgePickCase{"DigraphRightReverses", false, Qt::RightButton, true, 2, 1,
                                   StatusLabels::ArcSelected},
                      EdgePickCase{"DigraphLeft", false, Qt::LeftButton, false, 1, 2,
                                   StatusLabels::ArcSelected},
                      EdgePickCase{"DigraphMiddle", false, Qt::MiddleButton, false, 1, 2,
                                   StatusLabels::ArcSelected},
                      EdgePickCase{"UndirectedRightOnlySelects", true, Qt::RightButton, false, 1, 2,
                                   StatusLabels::EdgeSelected}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MouseEditingTest, PressOnTheEmptyPictureChangesNothingVisible) {
  PutGraph(false, Square, SquareEdges);
  const QString before = Window.Status(0);
  const QImage shown = Window->OffscreenPicture().copy();
  Press(Qt::LeftButton, QPoint(200, 200));
  EXPECT_EQ(Window.Graph().SelFirst, -1);
  EXPECT_EQ(Window.Status(0), before);
  EXPECT_EQ(Window->OffscreenPicture(), shown);
  Release(Qt::LeftButton, QPoint(200, 200));
  EXPECT_FALSE(Window->HasUnsavedChanges());
}

TEST_F(MouseEditingTest, OutsideEditingPressesDoNothingAndALeftSelectionLightsOnHover) {
  PutGraph(false, Square, SquareEdges);
  // Shift held at the release keeps vertex 1 selected; then editing ends.
  Press(Qt::LeftButton, Place(0), Qt::ShiftModifier);
  Release(Qt::LeftButton, Place(0), Qt::ShiftModifier);
  Window.Graph().Editing = false;
  ASSERT_FALSE(Window->HasUnsavedChanges());

  // The vertex under the pointer is lit, and nothing moves.
  Move(Place(3) + QPoint(5, 0), Qt::NoButton);
  EXPECT_EQ(Window.Graph().SelFirst, 3);
  EXPECT_TRUE(ShownSelected(Window->OffscreenPicture(), Place(3)));
  EXPECT_EQ(Place(0), QPoint(100, 100));
  // Over no vertex the selection is gone (the picture of this movement was drawn before the
  // pick, as in a drag) and later movements light nothing.
  Move(QPoint(200, 200), Qt::NoButton);
  EXPECT_EQ(Window.Graph().SelFirst, -1);
  Move(Place(1), Qt::NoButton);
  EXPECT_EQ(Window.Graph().SelFirst, -1);
  EXPECT_FALSE(ShownSelected(Window->OffscreenPicture(), Place(1)));

  // Presses do nothing while editing is off.
  const QString before = Window.Status(0);
  Press(Qt::LeftButton, Place(2));
  EXPECT_EQ(Window.Graph().SelFirst, -1);
  EXPECT_EQ(Window.Status(0), before);
  Release(Qt::LeftButton, Place(2));
  Press(Qt::RightButton, QPoint(200, 101));
  EXPECT_EQ(Window.Graph().SelFirst, -1);
  EXPECT_EQ(Window.Graph().Weights[0][1], 4);
  Release(Qt::RightButton, QPoint(200, 101));
  EXPECT_FALSE(Window->HasUnsavedChanges());
}

TEST_F(MouseEditingTest, MinimumSizeGrowsWhileAVertexIsDraggedToTheRightEdge) {
  PutGraph(false, Square, SquareEdges);
  const int widthBefore = Window->minimumWidth();
  const QPoint edge(Window.Picture()->width() - 3, 300);

  Press(Qt::LeftButton, Place(3));
  Move(edge, Qt::LeftButton);
  // The extents are measured by the repaint before the vertex moved; the next movement
  // measures the new place.
  Move(edge, Qt::LeftButton);
  const PolyGraph& g = Window.Graph();
  EXPECT_EQ(g.PictureWidth, edge.x() + 13 + 18);
  EXPECT_EQ(Window->minimumWidth(), g.PictureWidth + 20);
  EXPECT_GT(Window->minimumWidth(), widthBefore);
  EXPECT_EQ(Window->minimumHeight(),
            Window->MenuBarHeight() + g.PictureHeight + 50 + Window->StatusBarHeight());
  Release(Qt::LeftButton, edge);
  EXPECT_GE(Window->width(), Window->minimumWidth());
}

TEST_F(MouseEditingTest, TheSecondPressOfADoubleClickIsAPressToo) {
  // A mouse gives press, release, double click, release.
  const auto doubleClick = [this](Qt::MouseButton button, QPoint at) {
    Press(button, at);
    Release(button, at);
    QTest::mouseDClick(Window.Picture(), button, Qt::NoModifier, at);
    Release(button, at);
  };
  PutGraph(false, Square, SquareEdges);
  const QPoint onArc(200, 101);  // on the arc 1 -> 2

  // With editing on, two quick right presses on an arc reverse it twice.
  doubleClick(Qt::RightButton, onArc);
  EXPECT_EQ(Window.Graph().Weights[0][1], 4);
  EXPECT_EQ(Window.Graph().Weights[1][0], NoEdge);

  // With editing off, a right double click is no command ...
  Window.Graph().Editing = false;
  doubleClick(Qt::RightButton, onArc);
  EXPECT_FALSE(Window.Graph().Editing);

  // ... and a left one switches editing on, its second press taking the vertex under it.
  Press(Qt::LeftButton, Place(2));
  Release(Qt::LeftButton, Place(2));
  QTest::mouseDClick(Window.Picture(), Qt::LeftButton, Qt::NoModifier, Place(2));
  EXPECT_TRUE(Window.Graph().Editing);
  EXPECT_EQ(Window.Graph().SelFirst, 2);
  EXPECT_EQ(Window.Status(0), Text(StatusLabels::VertexSelected));
  EXPECT_EQ(Window.Status(1), QStringLiteral("3"));
  Release(Qt::LeftButton, Place(2));
  EXPECT_EQ(Window.Graph().SelFirst, -1);
}

TEST_F(MouseEditingTest, MinimumSizeNeverFallsBelowTheWindowLimits) {
  // A picture much smaller than the window: two vertices in the top left corner.
  PutGraph(false, {{40, 40}, {90, 40}}, {{0, 1, 3}});
  Press(Qt::LeftButton, Place(1));
  Move(QPoint(95, 45), Qt::LeftButton);
  Move(QPoint(100, 50), Qt::LeftButton);
  Release(Qt::LeftButton, QPoint(100, 50));
  ASSERT_LT(Window.Graph().PictureWidth + 20, 410);
  // Nor below room for the matrix panel (410 x 300) in the picture area.
  EXPECT_EQ(Window->minimumWidth(), 410);
  EXPECT_EQ(Window->minimumHeight(), Window->MenuBarHeight() + 300 + Window->StatusBarHeight());
}

}  // namespace

DUGOMER_GUI_TEST_MAIN()
