// What the path, tree and colouring drawings put on the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "algorithm_graphs.h"
#include "algorithms/vertex_palette.h"
#include "view/recording_surface.h"

namespace {

Point Centre(const PolyGraph& g, int shownNumber) {
  return Point{g.Vertices[shownNumber - 1].X, g.Vertices[shownNumber - 1].Y};
}

// The outline colour each vertex was drawn in last (its 2-pixel circle).
std::vector<TColor> OutlineColours(const RecordingSurface& surface, const PolyGraph& g) {
  std::vector<TColor> colours;
  for (int v = 1; v <= g.VertexCount; ++v) {
    TColor colour = 0xFFFFFFFF;
    for (const SurfaceCall& call : surface.EllipsesCentredAt(Centre(g, v))) {
      if (call.Pen.Width == 2 && call.Brush.Style == BrushStyle::bsClear) {
        colour = call.Pen.Color;
      }
    }
    colours.push_back(colour);
  }
  return colours;
}

// Index of the first logged call that draws the line between the two vertices, or -1.
int LineIndex(const RecordingSurface& surface, const PolyGraph& g, int a, int b) {
  const std::vector<SurfaceCall>& calls = surface.Calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const SurfaceCall& c = calls[i];
    const Point p = Centre(g, a);
    const Point q = Centre(g, b);
    if (c.Op == SurfaceOp::LineTo &&
        ((c.From() == p && c.To() == q) || (c.From() == q && c.To() == p))) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int FirstEllipseIndex(const RecordingSurface& surface) {
  const std::vector<SurfaceCall>& calls = surface.Calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].Op == SurfaceOp::Ellipse) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Barbs of an arrowhead: lines ending on the head vertex's circle.
int BarbsAt(const RecordingSurface& surface, Point head) {
  int barbs = 0;
  for (const SurfaceCall& line : surface.Lines()) {
    const double d = std::hypot(line.X2 - head.x, line.Y2 - head.y);
    if (d > 11.5 && d < 14.5) {
      ++barbs;
    }
  }
  return barbs;
}

TEST(DrawPath, DrawsThePathArcsHighlightedAndLeavesTheDirectArcOut) {
  RecordingSurface surface;
  PolyGraph g = MakeGraph(&surface, 3, false, {{1, 2, 2}, {2, 3, 3}, {1, 3, 7}});
  ASSERT_EQ(g.ShortestPath(0, 2), 5);
  g.DrawPath();
  for (auto [a, b] : {std::pair{1, 2}, std::pair{2, 3}}) {
    const std::vector<SurfaceCall> shafts = surface.LinesBetween(Centre(g, a), Centre(g, b));
    ASSERT_EQ(shafts.size(), 1u) << a << "-" << b << "\n" << surface.Dump();
    EXPECT_EQ(shafts[0].Pen.Width, 2);
    EXPECT_EQ(shafts[0].Pen.Color, clBlue);
    EXPECT_EQ(shafts[0].From(), Centre(g, a)) << "drawn from the tail";
  }
  EXPECT_TRUE(surface.LinesBetween(Centre(g, 1), Centre(g, 3)).empty());
  EXPECT_EQ(OutlineColours(surface, g), (std::vector<TColor>{clNavy, clNavy, clNavy}));
  // The path is walked from the target back, and the vertices come after the arcs.
  EXPECT_LT(LineIndex(surface, g, 2, 3), LineIndex(surface, g, 1, 2));
  EXPECT_LT(LineIndex(surface, g, 1, 2), FirstEllipseIndex(surface));
}

TEST(DrawPath, UnreachedVerticesAreGray) {
  RecordingSurface surface;
  const std::int32_t half = NoEdge / 2 + 1;
  PolyGraph g = MakeGraph(&surface, 3, false, {{1, 2, half}, {2, 3, half}});
  ASSERT_EQ(g.ShortestPath(0, 2), 0);
  g.DrawPath();
  EXPECT_TRUE(surface.Lines().empty()) << surface.Dump();
  EXPECT_EQ(OutlineColours(surface, g), (std::vector<TColor>{clNavy, clNavy, clGray}));
}

TEST(DrawPath, AnUndirectedPathGetsArrowsTowardsTheTargetAndStaysUndirected) {
  RecordingSurface surface;
  PolyGraph g = MakeGraph(&surface, 3, true, {{1, 2, 1}, {2, 3, 1}, {1, 3, 5}});
  ASSERT_EQ(g.ShortestPath(0, 2), 2);
  g.DrawPath();
  EXPECT_TRUE(g.Undirected);
  EXPECT_EQ(BarbsAt(surface, Centre(g, 2)), 2) << surface.Dump();
  EXPECT_EQ(BarbsAt(surface, Centre(g, 3)), 2);
  EXPECT_EQ(BarbsAt(surface, Centre(g, 1)), 0);
}

TEST(DrawPath, EndsOnStaleOrCyclicPredecessors) {
  RecordingSurface surface;
  // A single vertex after a load: Pred 0 points at itself.
  PolyGraph one = MakeGraph(&surface, 1, false, {});
  one.Vertices[0].Pred = 0;
  one.Target = 0;
  one.DrawPath();
  EXPECT_TRUE(surface.Lines().empty());

  PolyGraph g = MakeGraph(&surface, 3, false, {{2, 3, 1}, {3, 2, 1}});
  g.Vertices[1].Pred = 2;
  g.Vertices[2].Pred = 1;
  g.Target = 2;
  g.DrawPath();  // must return
  EXPECT_EQ(OutlineColours(surface, g).size(), 3u);
}

TEST(SpanningTreeDrawing, DrawsEachChosenEdgeWhenChosenThenTheVertices) {
  RecordingSurface surface;
  PolyGraph g = MakeGraph(&surface, 3, true, {{1, 2, 4}, {2, 3, 1}, {1, 3, 2}});
  ASSERT_EQ(g.SpanningTree(), 3);
  const int first = LineIndex(surface, g, 2, 3);
  const int second = LineIndex(surface, g, 1, 3);
  ASSERT_GE(first, 0) << surface.Dump();
  EXPECT_LT(first, second);
  EXPECT_LT(second, FirstEllipseIndex(surface));
  EXPECT_EQ(LineIndex(surface, g, 1, 2), -1);
  for (const SurfaceCall& line : surface.Lines()) {
    EXPECT_EQ(line.Pen.Width, 2);
  }
  EXPECT_EQ(OutlineColours(surface, g), (std::vector<TColor>{clNavy, clNavy, clNavy}));

  RecordingSurface lonely;
  PolyGraph one = MakeGraph(&lonely, 1, true, {});
  EXPECT_EQ(one.SpanningTree(), 0);
  EXPECT_TRUE(lonely.Calls().empty());
}

TEST(DrawColouring, DrawsTheWholeGraphThenEachVertexInItsColour) {
  RecordingSurface surface;
  PolyGraph g = MakeGraph(&surface, 4, true, {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}});
  ASSERT_EQ(g.ColourVertices(), 3);
  g.DrawColouring();
  EXPECT_GE(LineIndex(surface, g, 1, 2), 0) << "the edges are drawn";
  EXPECT_EQ(OutlineColours(surface, g), (std::vector<TColor>{VertexPalette[0], VertexPalette[1],
                                                             VertexPalette[2], VertexPalette[0]}));
}

}  // namespace
