// Drawing the graph on a recording surface: the frame, arcs with labels and arrowheads, vertices,
// the selection, and that drawing leaves the graph as it was.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "model/graph_state.h"
#include "tests/view/picture_fixture.h"
#include "view/picture_geometry.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line + '\n';
  }
  return out;
}

// The shaft and the barbs of an arrow drawn after ClearLog: the lines in call order.
std::vector<SurfaceCall> ArrowLines(RecordedPicture& p, Point tail, Point head) {
  p.Surface.ClearLog();
  DrawArrow(p.Surface, tail.x, tail.y, head.x, head.y, 13, ArrowAngle);
  return p.Surface.Lines();
}

}  // namespace

// The whole sequence for a small picture: the cleared surface, the frame, the edge with its
// label on a white box, each vertex as a white disc, number and outline, then the selected
// vertex once more in the frame colour.
TEST(DrawGraph, PaintsClearFrameEdgesVerticesAndSelectionInOrder) {
  RecordedPicture p(true, {{40, 50}, {100, 50}});
  p.Graph.SetEdge(0, 1, 5, 0);
  p.Graph.SelFirst = 1;
  DrawGraph(p.Graph, p.Surface);

  EXPECT_EQ(p.Surface.Dump(),
            Joined({
                "Rectangle(0,0,300,200) pen $FFFFFF w1 solid, brush $FFFFFF solid",
                "Rectangle(0,0,131,81) pen $FF0000 w1 solid, brush $FFFFFF clear",
                "MoveTo(100,50,100,50) pen $FF0000 w2 solid, brush $FFFFFF solid",
                "LineTo(100,50,40,50) pen $FF0000 w2 solid, brush $FFFFFF solid",
                // anchor ((3*100 + 4*40) div 7, 50) = (65, 50), less half the 8 x 16 box
                "TextOut(61,42,69,58,\"5\") pen $FF0000 w2 solid, brush $FFFFFF solid, "
                "font '' 13 bold italic $FF0000",
                "Ellipse(27,37,53,63) pen $FF0000 w1 solid, brush $FFFFFF solid",
                "TextOut(36,42,44,58,\"1\") pen $FF0000 w1 solid, brush $FFFFFF solid, "
                "font '' 13 bold $800000",
                "Ellipse(27,37,53,63) pen $800000 w2 solid, brush $FFFFFF clear",
                "Ellipse(87,37,113,63) pen $800000 w1 solid, brush $FFFFFF solid",
                "TextOut(96,42,104,58,\"2\") pen $800000 w1 solid, brush $FFFFFF solid, "
                "font '' 13 bold $800000",
                "Ellipse(87,37,113,63) pen $800000 w2 solid, brush $FFFFFF clear",
                "Ellipse(87,37,113,63) pen $800000 w1 solid, brush $FFFFFF solid",
                "TextOut(96,42,104,58,\"2\") pen $800000 w1 solid, brush $FFFFFF solid, "
                "font '' 13 bold $FF0000",
                "Ellipse(87,37,113,63) pen $FF0000 w2 solid, brush $FFFFFF clear",
            }));
  EXPECT_EQ(p.Graph.PictureWidth, 131);
  EXPECT_EQ(p.Graph.PictureHeight, 81);
  EXPECT_EQ(p.Surface.CurrentBrush().Color, clWhite);
}

TEST(DrawGraph, DrawsNothingUntilReady) {
  RecordingSurface surface;
  PolyGraph graph;
  graph.Undirected = true;
  graph.AddVertex(40, 50);
  graph.AddVertex(100, 50);
  graph.SetEdge(0, 1, 5, 0);
  DrawGraph(graph, surface);
  EXPECT_TRUE(surface.Calls().empty()) << surface.Dump();
  EXPECT_FALSE(graph.Ready);
}

// The graph keeps its extents as its vertices change; clearing the picture only reads them.
TEST(DrawGraph, ClearingReadsTheExtentsAndLeavesTheGraphAsItWas) {
  RecordingSurface surface;
  PolyGraph graph;
  graph.AddVertex(-5, 70);
  graph.AddVertex(300, 20);
  EXPECT_EQ(graph.VertexPoint(0), (Point{0, 70}));
  const PolyGraph before = graph;
  ClearPicture(graph, surface);
  EXPECT_FALSE(graph.Ready);
  EXPECT_TRUE(SameGraph(graph, before));
  ASSERT_EQ(surface.Rectangles().size(), 2u);
  EXPECT_EQ(surface.Rectangles()[1].To(), (Point{331, 101}));
}
// The arrowhead's barb ends, worked out by hand with r = 13 and 12 degrees
// (13 cos 12 = 12.716, 13 sin 12 = 2.703):
//   right:     tip (100 - 13, 0); barbs (87 - 12.716, -+2.703) -> (74, -3), (74, 3)
//   left:      tip (100 + 13, 100); barbs (113 + 12.716, 100 +- 2.703) -> (126, 103), (126, 97)
//   down:      tip (100, 187); phi 90: barbs (100 +- 2.703, 187 - 12.716) -> (103, 174), (97, 174)
//   up, one pixel off vertical (dx = 1, dy = -30): phi is taken as -90, not atan2's -88.1;
//              tip (101 - N(0.43), 70 + N(12.99)) = (101, 83);
//              barbs (101 -+ 2.703, 83 + 12.716) -> (98, 96), (104, 96)
//   down, one pixel off the other way (dx = -1, dy = 30): phi 90; tip (99, 117);
//              barbs (99 +- 2.703, 117 - 12.716) -> (102, 104), (96, 104)
//   3-4-5:     tip (30 - N(7.8), 40 - N(10.4)) = (22, 30); phi 53.13:
//              barb at 65.13: (22 - 5.468, 30 - 11.794) -> (17, 18)
//              barb at 41.13: (22 - 9.793, 30 - 8.549) -> (12, 21)
TEST(DrawArrow, BarbsStandTwelveDegreesOffTheShaftOnTheTailSide) {
  struct Case {
    Point Tail, Head, Tip, Barb1, Barb2;
  };
  const Case cases[] = {
      {{0, 0}, {100, 0}, {87, 0}, {74, -3}, {74, 3}},
      {{200, 100}, {100, 100}, {113, 100}, {126, 103}, {126, 97}},
      {{100, 100}, {100, 200}, {100, 187}, {103, 174}, {97, 174}},
      {{100, 100}, {101, 70}, {101, 83}, {98, 96}, {104, 96}},
      {{100, 100}, {99, 130}, {99, 117}, {102, 104}, {96, 104}},
      {{0, 0}, {30, 40}, {22, 30}, {17, 18}, {12, 21}},
  };
  RecordedPicture p(false, {});
  for (const Case& c : cases) {
    const std::vector<SurfaceCall> lines = ArrowLines(p, c.Tail, c.Head);
    ASSERT_EQ(lines.size(), 3u) << p.Surface.Dump();
    EXPECT_EQ(lines[0].From(), c.Tail);
    EXPECT_EQ(lines[0].To(), c.Head);
    EXPECT_EQ(lines[1].From(), c.Barb1) << p.Surface.Dump();
    EXPECT_EQ(lines[1].To(), c.Tip);
    EXPECT_EQ(lines[2].From(), c.Barb2) << p.Surface.Dump();
    EXPECT_EQ(lines[2].To(), c.Tip);
  }
}

// Below twice the radius the circles overlap or touch and the arc is a bare shaft.
TEST(DrawArrow, NoHeadWhenTheCentresAreCloserThanTwoRadii) {
  RecordedPicture p(false, {});
  EXPECT_EQ(ArrowLines(p, {100, 100}, {125, 100}).size(), 1u);
  EXPECT_EQ(ArrowLines(p, {100, 100}, {118, 117}).size(), 1u);  // 25.4 pixels
  EXPECT_EQ(ArrowLines(p, {100, 100}, {126, 100}).size(), 3u);
  EXPECT_EQ(ArrowLines(p, {100, 100}, {100, 100}).size(), 1u);
}

TEST(DrawEdge, CloseVerticesGetABareLineAndStillALabel) {
  RecordedPicture p(false, {{100, 100}, {125, 100}});
  p.Graph.SetEdge(0, 1, 6, 0);
  DrawGraph(p.Graph, p.Surface);
  EXPECT_EQ(p.Surface.Lines().size(), 1u) << p.Surface.Dump();
  EXPECT_NE(p.Surface.FindText("6"), nullptr);
}

// Arcs both ways between vertices 2 and 5: the higher-numbered tail is tried first and wins.
TEST(DrawEdge, OnlyTheArcFromTheHigherVertexIsDrawnWhenBothDirectionsExist) {
  RecordedPicture p(false, {{20, 20}, {60, 100}, {150, 20}, {250, 20}, {200, 150}});
  p.Graph.SetEdge(1, 4, 31, 0);
  p.Graph.SetEdge(4, 1, 97, 0);
  DrawGraph(p.Graph, p.Surface);
  const std::vector<SurfaceCall> lines = p.Surface.Lines();
  ASSERT_EQ(lines.size(), 3u) << p.Surface.Dump();
  EXPECT_EQ(lines[0].From(), p.At(4));
  EXPECT_EQ(lines[0].To(), p.At(1));
  EXPECT_NE(p.Surface.FindText("97"), nullptr);
  EXPECT_EQ(p.Surface.FindText("31"), nullptr);
}

TEST(DrawEdge, SingleArcIsDrawnFromItsTailWhicheverCellHoldsIt) {
  RecordedPicture p(false, {{20, 20}, {120, 20}});
  p.Graph.SetEdge(0, 1, 3, 0);
  DrawGraph(p.Graph, p.Surface);
  const std::vector<SurfaceCall> lines = p.Surface.Lines();
  ASSERT_EQ(lines.size(), 3u) << p.Surface.Dump();
  EXPECT_EQ(lines[0].From(), p.At(0));
  EXPECT_EQ(lines[0].To(), p.At(1));
  EXPECT_EQ(lines[1].To(), (Point{107, 20}));  // the tip on the head's circle
}

// The label is centred on (3 tail + 4 head) div 7 with the 8-pixel-per-character, 16-pixel
// box of the recording surface; in an undirected graph the tail is the higher vertex.
TEST(DrawEdge, LabelSitsFourSeventhsFromTheTail) {
  RecordedPicture p(true, {{10, 20}, {80, 90}});
  p.Graph.SetEdge(0, 1, 5, 0);
  DrawGraph(p.Graph, p.Surface);
  ASSERT_EQ(p.Surface.Lines().size(), 1u);
  EXPECT_EQ(p.Surface.Lines()[0].From(), p.At(1));
  const SurfaceCall* label = p.Surface.FindText("5");
  ASSERT_NE(label, nullptr);
  // ((3*80 + 4*10) div 7, (3*90 + 4*20) div 7) = (40, 50)
  EXPECT_EQ(label->From(), (Point{40 - 4, 50 - 8}));
}

TEST(DrawEdge, CostViewAppendsTheCostAndShowsAnOutOfRangeCostAsZero) {
  struct Case {
    std::int32_t Cost;
    const char* Label;
  };
  const Case cases[] = {
      {2, "7(2)"}, {0, "7(0)"}, {NoEdge, "7(0)"}, {-1, "7(0)"}, {MaxWeight, "7(214748363)"}};
  for (const Case& c : cases) {
    RecordedPicture p(false, {{10, 20}, {200, 50}, {80, 90}});
    p.Graph.DisplayMode = CostView;
    p.Graph.SetEdge(0, 2, 7, c.Cost);
    p.Graph.Costs[2][0] = 99;  // the cost of the other direction is not this arc's
    DrawGraph(p.Graph, p.Surface);
    const SurfaceCall* label = p.Surface.FindText(c.Label);
    ASSERT_NE(label, nullptr) << c.Cost << '\n' << p.Surface.Dump();
    // 4/7 of the way from vertex 1 to vertex 3: ((3*10 + 4*80) div 7, (3*20 + 4*90) div 7)
    EXPECT_EQ(label->Centre(), (Point{50, 60}));
  }
}

// In the flow views only arcs that carry flow appear, as arrows in the direction of the flow,
// also in an undirected graph.
TEST(DrawEdge, FlowViewsDrawOnlyArcsWithFlowAsArrows) {
  for (const std::uint8_t mode : {FlowView, CostFlowView}) {
    RecordedPicture p(true, {{20, 20}, {150, 20}, {80, 150}});
    p.Graph.SetEdge(0, 1, 5, 3);
    p.Graph.SetEdge(1, 2, 6, 4);
    p.Graph.SetEdge(0, 2, 7, 0);
    p.Graph.DisplayMode = mode;
    p.Graph.Flows[0][1] = 4;
    p.Graph.Flows[2][1] = 2;
    DrawGraph(p.Graph, p.Surface);
    const std::vector<SurfaceCall> lines = p.Surface.Lines();
    ASSERT_EQ(lines.size(), 6u) << p.Surface.Dump();
    EXPECT_EQ(lines[0].From(), p.At(0));  // pair (1, 0): the flow runs 0 -> 1
    EXPECT_EQ(lines[0].To(), p.At(1));
    EXPECT_EQ(lines[3].From(), p.At(2));  // pair (2, 1): 2 -> 1
    EXPECT_EQ(lines[3].To(), p.At(1));
    EXPECT_TRUE(p.Surface.LinesBetween(p.At(0), p.At(2)).empty());
    const bool costs = mode == CostFlowView;
    EXPECT_NE(p.Surface.FindText(costs ? "4(3)" : "4"), nullptr) << p.Surface.Dump();
    EXPECT_NE(p.Surface.FindText(costs ? "2(4)" : "2"), nullptr) << p.Surface.Dump();
    EXPECT_EQ(p.Surface.Texts().size(), 2u + 3u);  // two labels, three vertex numbers
  }
}

// While editing only the edges at the selected vertex stand out; the others are dashed gray
// with a transparent gray label. With no selection every edge is dimmed.
TEST(DrawEdge, EditingDimsEdgesAwayFromTheSelection) {
  for (const int selected : {-1, 0}) {
    RecordedPicture p(true, {{20, 20}, {150, 20}, {80, 150}});
    p.Graph.SetEdge(0, 1, 5, 0);
    p.Graph.SetEdge(1, 2, 6, 0);
    p.Graph.Editing = true;
    p.Graph.SelFirst = selected;
    DrawGraph(p.Graph, p.Surface);
    struct Expect {
      const char* Label;
      bool Highlighted;
    };
    const Expect expects[] = {{"5", selected == 0}, {"6", false}};
    for (const Expect& e : expects) {
      const SurfaceCall* label = p.Surface.FindText(e.Label);
      ASSERT_NE(label, nullptr) << p.Surface.Dump();
      if (e.Highlighted) {
        EXPECT_EQ(label->Pen, (PenState{clBlue, 2, PenStyle::psSolid}));
        EXPECT_EQ(label->Brush.Style, BrushStyle::bsSolid);
        EXPECT_EQ(label->Font.Color, clBlue);
      } else {
        EXPECT_EQ(label->Pen, (PenState{clGray, 1, PenStyle::psDash}));
        EXPECT_TRUE(label->Pen.DrawsDashed());
        EXPECT_EQ(label->Brush.Style, BrushStyle::bsClear);
        EXPECT_EQ(label->Font.Color, clGray);
      }
    }
    // Vertex outlines are 2 pixels wide and so solid even after a dashed edge.
    for (const SurfaceCall& e : p.Surface.Ellipses()) {
      if (e.Brush.Style == BrushStyle::bsClear) {
        EXPECT_FALSE(e.Pen.DrawsDashed()) << e.Describe();
      }
    }
  }
}

TEST(DrawVertex, BackColorGivesABlankDiscWithoutANumber) {
  RecordedPicture p(false, {{60, 60}});
  p.Surface.SetFont(p.Graph.LabelFont);
  DrawVertex(p.Graph, p.Surface, 0, clWhite);
  const std::vector<SurfaceCall> discs = p.Surface.EllipsesCentredAt(p.At(0));
  ASSERT_EQ(discs.size(), 2u) << p.Surface.Dump();
  EXPECT_EQ(discs[0].Brush, (BrushState{clWhite, BrushStyle::bsSolid}));
  EXPECT_EQ(discs[1].Pen.Color, clWhite);
  EXPECT_EQ(discs[1].Pen.Width, 2);
  EXPECT_EQ(discs[1].Brush.Style, BrushStyle::bsClear);
  for (const SurfaceCall& t : p.Surface.Texts()) {
    EXPECT_EQ(t.Text, "");
  }
  EXPECT_EQ(p.Surface.CurrentFont().Italic, true);  // the surface's font was left as it was
}

TEST(DrawVertex, NumberIsCentredInTheVertexColour) {
  RecordedPicture p(false, {{20, 20},
                            {50, 20},
                            {80, 20},
                            {110, 20},
                            {140, 20},
                            {20, 80},
                            {50, 80},
                            {80, 80},
                            {110, 80},
                            {140, 80}});
  DrawVertex(p.Graph, p.Surface, 9, clGray);
  const SurfaceCall* number = p.Surface.FindText("10");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->Centre(), p.At(9));
  EXPECT_EQ(number->Font.Color, clGray);
  EXPECT_TRUE(number->Font.Bold);
}

TEST(DrawingOutOfRange, DrawsNothing) {
  RecordedPicture p(false, {{20, 20}, {120, 20}});
  p.Graph.SetEdge(0, 1, 3, 0);
  EXPECT_FALSE(DrawEdge(p.Graph, p.Surface, true, -1, 0));
  EXPECT_FALSE(DrawEdge(p.Graph, p.Surface, true, 0, 2));
  EXPECT_FALSE(DrawEdge(p.Graph, p.Surface, true, 0, 0));  // the diagonal holds no arc
  DrawVertex(p.Graph, p.Surface, -1, clNavy);
  DrawVertex(p.Graph, p.Surface, 2, clNavy);
  EXPECT_TRUE(p.Surface.Calls().empty()) << p.Surface.Dump();
  EXPECT_TRUE(DrawEdge(p.Graph, p.Surface, true, 0, 1));
}

// Coordinates near the 32-bit limit, as a hand-edited file can hold, place the label where
// exact arithmetic puts it. Vertex 1 at (2147483637, 2147483637) is the head, vertex 2 at
// (2147482937, 100) the tail:
//   x = (3 * 2147482937 + 4 * 2147483637) div 7 = 15032383359 div 7 = 2147483337
//   y = (3 * 100 + 4 * 2147483637) div 7 = 8589934848 div 7 = 1227133549 (remainder 5)
// and the label's 8 x 16 box is centred there.
TEST(DrawEdge, LabelOfFarVerticesDoesNotWrap) {
  RecordedPicture p(true, {{2147483637, 2147483637}, {2147482937, 100}});
  p.Graph.SetEdge(0, 1, 5, 0);
  DrawGraph(p.Graph, p.Surface);
  const SurfaceCall* label = p.Surface.FindText("5");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->X1, 2147483333);
  EXPECT_EQ(label->Y1, 1227133541);
  EXPECT_EQ(p.Graph.PictureWidth, INT_MAX);
}
