// What the drawings of the algorithms' results put on the picture: the finished run as its
// command shows it, the state after some of its steps, and the minimum cut.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "algorithm_graphs.h"
#include "algorithms/colouring.h"
#include "algorithms/max_flow.h"
#include "algorithms/min_cost_flow.h"
#include "algorithms/shortest_path.h"
#include "algorithms/spanning_tree.h"
#include "algorithms/vertex_palette.h"
#include "view/graph_drawing.h"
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
  PolyGraph g = MakeGraph(3, false, {{1, 2, 2}, {2, 3, 3}, {1, 3, 7}});
  const ShortestPathResult r = ShortestPath(g, 0, 2);
  ASSERT_EQ(r.Length, 5);
  DrawPath(g, surface, r);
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
  PolyGraph g = MakeGraph(3, false, {{1, 2, half}, {2, 3, half}});
  const ShortestPathResult r = ShortestPath(g, 0, 2);
  ASSERT_EQ(r.Length, 0);
  DrawPath(g, surface, r);
  EXPECT_TRUE(surface.Lines().empty()) << surface.Dump();
  EXPECT_EQ(OutlineColours(surface, g), (std::vector<TColor>{clNavy, clNavy, clGray}));
}

TEST(DrawPath, AnUndirectedPathGetsArrowsTowardsTheTargetAndStaysUndirected) {
  RecordingSurface surface;
  PolyGraph g = MakeGraph(3, true, {{1, 2, 1}, {2, 3, 1}, {1, 3, 5}});
  const ShortestPathResult r = ShortestPath(g, 0, 2);
  ASSERT_EQ(r.Length, 2);
  DrawPath(g, surface, r);
  EXPECT_TRUE(g.Undirected);
  EXPECT_EQ(BarbsAt(surface, Centre(g, 2)), 2) << surface.Dump();
  EXPECT_EQ(BarbsAt(surface, Centre(g, 3)), 2);
  EXPECT_EQ(BarbsAt(surface, Centre(g, 1)), 0);
}

TEST(DrawPath, EndsOnStaleOrCyclicPredecessors) {
  RecordingSurface surface;
  // A single vertex: nothing was computed, no arc is drawn and the vertex is navy.
  PolyGraph one = MakeGraph(1, false, {});
  DrawPath(one, surface, ShortestPath(one, 0, 0));
  EXPECT_TRUE(surface.Lines().empty());
  EXPECT_EQ(OutlineColours(surface, one), (std::vector<TColor>{clNavy}));

  // A result whose predecessors run in a circle must still be drawn to its end.
  PolyGraph g = MakeGraph(3, false, {{2, 3, 1}, {3, 2, 1}});
  ShortestPathResult cyclic;
  cyclic.Target = 2;
  cyclic.Labels = {PathLabel{0, -1, true}, PathLabel{1, 2, true}, PathLabel{1, 1, true}};
  DrawPath(g, surface, cyclic);  // must return
  EXPECT_EQ(OutlineColours(surface, g).size(), 3u);
}

// An unreached target keeps the start as its predecessor: the pair is drawn when an arc joins
// it either way.
TEST(DrawPath, AnUnreachedTargetShowsTheArcToTheStartIfThereIsOne) {
  RecordingSurface surface;
  PolyGraph g = MakeGraph(2, false, {{2, 1, 4}});
  const ShortestPathResult r = ShortestPath(g, 0, 1);
  ASSERT_EQ(r.Length, 0);
  DrawPath(g, surface, r);
  EXPECT_EQ(surface.LinesBetween(Centre(g, 1), Centre(g, 2)).size(), 1u) << surface.Dump();
  EXPECT_EQ(OutlineColours(surface, g), (std::vector<TColor>{clNavy, clGray}));
}

TEST(SpanningTreeDrawing, DrawsEachChosenEdgeWhenChosenThenTheVertices) {
  RecordingSurface surface;
  PolyGraph g = MakeGraph(3, true, {{1, 2, 4}, {2, 3, 1}, {1, 3, 2}});
  const SpanningTreeResult r = SpanningTree(g);
  ASSERT_EQ(r.Weight, 3);
  DrawSpanningTree(g, surface, r);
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

  // A single vertex: the frame alone, not even the vertex.
  RecordingSurface lonely;
  PolyGraph one = MakeGraph(1, true, {});
  const SpanningTreeResult none = SpanningTree(one);
  EXPECT_EQ(none.Weight, 0);
  EXPECT_TRUE(lonely.Calls().empty()) << "computing draws nothing";
  DrawSpanningTree(one, surface, none);
  EXPECT_TRUE(lonely.Ellipses().empty()) << lonely.Dump();
  EXPECT_TRUE(lonely.Lines().empty());
}

TEST(DrawColouring, DrawsTheWholeGraphThenEachVertexInItsColour) {
  RecordingSurface surface;
  PolyGraph g = MakeGraph(4, true, {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}});
  const ColouringResult r = ColourVertices(g);
  ASSERT_EQ(r.Colours, 3);
  DrawColouring(g, surface, r);
  EXPECT_GE(LineIndex(surface, g, 1, 2), 0) << "the edges are drawn";
  EXPECT_EQ(OutlineColours(surface, g), (std::vector<TColor>{VertexPalette[0], VertexPalette[1],
                                                             VertexPalette[2], VertexPalette[0]}));
}

// What one drawing puts on a fresh surface.
template <typename Draw>
std::string Drawn(RecordingSurface& surface, Draw draw) {
  surface = RecordingSurface();
  draw();
  return surface.Dump();
}

// Barbs of an arrowhead at the head vertex drawn in the colour and pen width.
int BarbsAt(const RecordingSurface& surface, Point head, TColor colour, int width) {
  int barbs = 0;
  for (const SurfaceCall& line : surface.Lines()) {
    const double d = std::hypot(line.X2 - head.x, line.Y2 - head.y);
    if (line.Pen.Color == colour && line.Pen.Width == width && d > 11.5 && d < 14.5) {
      ++barbs;
    }
  }
  return barbs;
}

// The colour of the texts drawn with exactly this text, in call order.
std::vector<TColor> TextColours(const RecordingSurface& surface, const std::string& text) {
  std::vector<TColor> colours;
  for (const SurfaceCall& call : surface.TextsOf(text)) {
    colours.push_back(call.Font.Color);
  }
  return colours;
}

TEST(ResultDrawing, TheLastStepDrawsWhatTheFinishedRunDraws) {
  RecordingSurface surface;
  PolyGraph g =
      MakeGraph(4, false, {{1, 2, 4, 2}, {1, 3, 4, 4}, {2, 3, 3, 1}, {2, 4, 3, 5}, {3, 4, 4, 3}});
  const ShortestPathResult path = ShortestPath(g, 0, 3);
  const SpanningTreeResult tree = SpanningTree(g);
  const ColouringResult colouring = ColourVertices(g);
  const MaxFlowResult flow = MaxFlow(g, 0, 3);
  const MinCostFlowResult cheapest = MinCostFlow(g, 0, 3, 7);
  ASSERT_EQ(cheapest.Paths.size(), 4u);
  EXPECT_EQ(Drawn(surface, [&] { DrawPath(g, surface, path, path.Steps.size()); }),
            Drawn(surface, [&] { DrawPath(g, surface, path); }));
  EXPECT_EQ(Drawn(surface, [&] { DrawSpanningTree(g, surface, tree, tree.Steps.size()); }),
            Drawn(surface, [&] { DrawSpanningTree(g, surface, tree); }));
  EXPECT_EQ(Drawn(surface, [&] { DrawColouring(g, surface, colouring, colouring.Steps.size()); }),
            Drawn(surface, [&] { DrawColouring(g, surface, colouring); }));
  EXPECT_EQ(Drawn(surface, [&] { DrawMaxFlow(g, surface, flow, flow.Paths.size()); }),
            Drawn(surface, [&] { DrawMaxFlow(g, surface, flow); }));
  EXPECT_EQ(Drawn(surface, [&] { DrawMinCostFlow(g, surface, cheapest, cheapest.Paths.size()); }),
            Drawn(surface, [&] { DrawMinCostFlow(g, surface, cheapest); }));
}

// The finished flows are drawn as the flow views have always drawn them: the whole graph with
// its flows; the graph's own flows and view come back afterwards.
TEST(ResultDrawing, FinishedFlowsAreTheGraphInItsFlowView) {
  RecordingSurface surface;
  PolyGraph g =
      MakeGraph(4, false, {{1, 2, 4, 2}, {1, 3, 4, 4}, {2, 3, 3, 1}, {2, 4, 3, 5}, {3, 4, 4, 3}});
  const PolyGraph before = g;
  const MaxFlowResult flow = MaxFlow(g, 0, 3);
  const MinCostFlowResult cheapest = MinCostFlow(g, 0, 3, 5);
  const std::string maxDrawn = Drawn(surface, [&] { DrawMaxFlow(g, surface, flow); });
  const std::string costDrawn = Drawn(surface, [&] { DrawMinCostFlow(g, surface, cheapest); });
  EXPECT_EQ(g.Flows, before.Flows);
  EXPECT_EQ(g.DisplayMode, WeightsView);

  g.Flows = flow.Flows;
  g.DisplayMode = FlowView;
  EXPECT_EQ(maxDrawn, Drawn(surface, [&] { DrawGraph(g, surface); }));
  g.Flows = cheapest.Flows;
  g.DisplayMode = CostFlowView;
  EXPECT_EQ(costDrawn, Drawn(surface, [&] { DrawGraph(g, surface); }));
  EXPECT_NE(surface.FindText("1(4)"), nullptr) << "one unit along 1 -> 3\n" << surface.Dump();
}

TEST(ResultDrawing, ShortestPathStepShowsPermanentVerticesAndCurrentLabels) {
  RecordingSurface surface;
  PolyGraph g = MakeGraph(3, true, {{1, 2, 2}, {2, 3, 3}, {1, 3, 7}});
  const ShortestPathResult r = ShortestPath(g, 0, 2);
  ASSERT_EQ(r.Steps.size(), 3u);

  // After the start: both neighbours labelled from it, dimmed; only the start navy.
  Drawn(surface, [&] { DrawPath(g, surface, r, 1); });
  for (int v : {2, 3}) {
    const std::vector<SurfaceCall> arc = surface.LinesBetween(Centre(g, 1), Centre(g, v));
    ASSERT_EQ(arc.size(), 1u) << v << "\n" << surface.Dump();
    EXPECT_EQ(arc[0].Pen.Color, clGray);
    EXPECT_EQ(arc[0].Pen.Style, PenStyle::psDash);
  }
  EXPECT_EQ(OutlineColours(surface, g), (std::vector<TColor>{clNavy, clGray, clGray}));
  EXPECT_EQ(TextColours(surface, "7"), (std::vector<TColor>{clGray, clGray}))
      << "the label of the edge and the distance beside vertex 3";
  EXPECT_TRUE(g.Undirected);

  // After vertex 2: its arc highlighted, vertex 3 now labelled 5 from 2, the arc 1 -> 3 gone.
  Drawn(surface, [&] { DrawPath(g, surface, r, 2); });
  const std::vector<SurfaceCall> fixed = surface.LinesBetween(Centre(g, 1), Centre(g, 2));
  ASSERT_EQ(fixed.size(), 1u);
  EXPECT_EQ(fixed[0].Pen.Color, clBlue);
  EXPECT_EQ(fixed[0].Pen.Width, 2);
  EXPECT_TRUE(surface.LinesBetween(Centre(g, 1), Centre(g, 3)).empty()) << surface.Dump();
  EXPECT_EQ(surface.LinesBetween(Centre(g, 2), Centre(g, 3)).size(), 1u);
  EXPECT_EQ(OutlineColours(surface, g), (std::vector<TColor>{clNavy, clNavy, clGray}));
  const SurfaceCall* note = surface.FindText("5");
  ASSERT_NE(note, nullptr);
  EXPECT_LT(note->X1, Centre(g, 3).x + 20) << "beside vertex 3";
  EXPECT_GT(note->X1, Centre(g, 3).x);

  // Before any step nothing is known.
  Drawn(surface, [&] { DrawPath(g, surface, r, 0); });
  EXPECT_TRUE(surface.Lines().empty());
  EXPECT_EQ(surface.TextsOf("∞").size(), 3u);
}

TEST(ResultDrawing, SpanningTreeStepShowsTheTreeSoFarAndTheEdgeRefused) {
  RecordingSurface surface;
  PolyGraph g = MakeGraph(4, true, {{2, 3, 1}, {1, 3, 2}, {1, 2, 2}, {3, 4, 5}});
  const SpanningTreeResult r = SpanningTree(g);
  ASSERT_EQ(r.Steps.size(), 4u);
  ASSERT_FALSE(r.Steps[2].Taken);

  Drawn(surface, [&] { DrawSpanningTree(g, surface, r, 2); });
  EXPECT_EQ(surface.Lines().size(), 2u) << surface.Dump();
  EXPECT_EQ(LineIndex(surface, g, 1, 3), -1);

  Drawn(surface, [&] { DrawSpanningTree(g, surface, r, 3); });
  const std::vector<SurfaceCall> refused = surface.LinesBetween(Centre(g, 1), Centre(g, 3));
  ASSERT_EQ(refused.size(), 1u) << surface.Dump();
  EXPECT_EQ(refused[0].Pen.Style, PenStyle::psDash);
  EXPECT_EQ(surface.LinesBetween(Centre(g, 1), Centre(g, 2))[0].Pen.Width, 2);
  EXPECT_EQ(LineIndex(surface, g, 3, 4), -1);
}

TEST(ResultDrawing, ColouringStepColoursTheVerticesSoFar) {
  RecordingSurface surface;
  PolyGraph g = MakeGraph(4, true, {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}});
  const ColouringResult r = ColourVertices(g);
  Drawn(surface, [&] { DrawColouring(g, surface, r, 2); });
  EXPECT_EQ(OutlineColours(surface, g),
            (std::vector<TColor>{VertexPalette[0], VertexPalette[1], clGray, clGray}))
      << "the vertices still to be coloured gray, none passing for black";
}

TEST(ResultDrawing, FlowStepShowsTheFlowAfterThosePaths) {
  RecordingSurface surface;
  PolyGraph g = MakeGraph(4, false, {{1, 2, 3}, {2, 4, 2}, {1, 3, 2}, {3, 4, 3}});
  const MaxFlowResult r = MaxFlow(g, 0, 3);
  ASSERT_EQ(r.Paths.size(), 2u);
  Drawn(surface, [&] { DrawMaxFlow(g, surface, r, 1); });
  EXPECT_EQ(BarbsAt(surface, Centre(g, 2)), 2) << surface.Dump();
  EXPECT_EQ(BarbsAt(surface, Centre(g, 4)), 2);
  EXPECT_EQ(BarbsAt(surface, Centre(g, 3)), 0) << "1 -> 3 carries nothing yet";
  Drawn(surface, [&] { DrawMaxFlow(g, surface, r, 0); });
  EXPECT_TRUE(surface.Lines().empty());

  // The cheapest paths of the crossed network: the first fills 1 -> 2 -> 3 -> 4 with 3.
  PolyGraph crossed =
      MakeGraph(4, false, {{1, 2, 4, 2}, {1, 3, 4, 4}, {2, 3, 3, 1}, {2, 4, 3, 5}, {3, 4, 4, 3}});
  const MinCostFlowResult cheapest = MinCostFlow(crossed, 0, 3, 7);
  Drawn(surface, [&] { DrawMinCostFlow(crossed, surface, cheapest, 1); });
  for (const char* label : {"3(2)", "3(1)", "3(3)"}) {
    EXPECT_NE(surface.FindText(label), nullptr) << label << "\n" << surface.Dump();
  }
  EXPECT_EQ(surface.FindText("3(4)"), nullptr);
}

// The lines lying on the segment from a to b, within a pixel of it, in call order.
std::vector<SurfaceCall> LinesAlong(const RecordingSurface& surface, Point a, Point b) {
  const auto near = [a, b](Point p) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (length * length);
    const double off = std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
    return t >= -0.01 && t <= 1.01 && off <= 1.0;
  };
  std::vector<SurfaceCall> along;
  for (const SurfaceCall& line : surface.Lines()) {
    if (near(line.From()) && near(line.To())) {
      along.push_back(line);
    }
  }
  return along;
}

TEST(ResultDrawing, TheMinimumCutIsMarked) {
  RecordingSurface surface;
  PolyGraph g = MakeGraph(4, false, {{1, 2, 3}, {2, 4, 2}, {1, 3, 2}, {3, 4, 3}});
  g.SelFirst = 4 - 1;
  const MaxFlowResult r = MaxFlow(g, 0, 3);
  ASSERT_EQ(r.Cut.Arcs.size(), 2u);  // 1 -> 3 and 2 -> 4, both carrying 2
  Drawn(surface, [&] { DrawMinimumCut(g, surface, r); });
  for (auto [a, b] : {std::pair{1, 3}, std::pair{2, 4}}) {
    SCOPED_TRACE(testing::Message() << a << " -> " << b << "\n" << surface.Dump());
    // A dashed shaft of strokes wider than the flow arcs: the surface's dashed pen is only one
    // pixel wide, so the strokes are drawn one by one, solid, with gaps between them.
    const std::vector<SurfaceCall> dashes = LinesAlong(surface, Centre(g, a), Centre(g, b));
    ASSERT_GE(dashes.size(), 5u);
    EXPECT_TRUE(surface.LinesBetween(Centre(g, a), Centre(g, b)).empty()) << "no solid shaft";
    EXPECT_EQ(dashes.front().From(), Centre(g, a)) << "drawn from the tail";
    for (std::size_t k = 0; k < dashes.size(); ++k) {
      EXPECT_EQ(dashes[k].Pen.Color, clRed);
      EXPECT_EQ(dashes[k].Pen.Width, 3);
      EXPECT_EQ(dashes[k].Pen.Style, PenStyle::psSolid);
      if (k > 0) {
        EXPECT_GT(std::hypot(dashes[k].X1 - dashes[k - 1].X2, dashes[k].Y1 - dashes[k - 1].Y2), 3.0)
            << "a gap before stroke " << k;
      }
    }
    EXPECT_EQ(BarbsAt(surface, Centre(g, b), clRed, 2), 2) << "a solid red head";
  }
  // The other flow arcs stay as the flow view draws them.
  for (auto [a, b] : {std::pair{1, 2}, std::pair{3, 4}}) {
    const std::vector<SurfaceCall> shafts = surface.LinesBetween(Centre(g, a), Centre(g, b));
    ASSERT_EQ(shafts.size(), 1u) << a << " -> " << b;
    EXPECT_EQ(shafts[0].Pen.Color, clBlue);
  }
  // The flows of 1 -> 2 and 3 -> 4, the number of vertex 2, the flows of the cut arcs, and
  // vertex 2 again on the source side.
  EXPECT_EQ(TextColours(surface, "2"),
            (std::vector<TColor>{clBlue, clBlue, clNavy, clRed, clRed, clRed}));
  EXPECT_EQ(OutlineColours(surface, g), (std::vector<TColor>{clRed, clRed, clNavy, clBlue}))
      << "the source side red, the selected vertex as the picture shows it";
  // The source side's vertices stand on a pale red disc, the others on the background; the
  // brush is left as every vertex leaves it.
  for (int v = 1; v <= 4; ++v) {
    const std::vector<SurfaceCall> discs = surface.EllipsesCentredAt(Centre(g, v));
    ASSERT_FALSE(discs.empty());
    const TColor fill = discs.back().Brush.Style == BrushStyle::bsSolid
                            ? discs.back().Brush.Color
                            : discs[discs.size() - 2].Brush.Color;
    EXPECT_EQ(fill == clWhite, v > 2) << "vertex " << v;
  }
  EXPECT_EQ(surface.CurrentBrush().Color, g.BackColor);
  EXPECT_EQ(g.DisplayMode, WeightsView);
  EXPECT_EQ(g.BackColor, clWhite);
}

// A result kept from before the graph lost vertices draws only what still fits the graph.
TEST(ResultDrawing, AResultOfALargerGraphDrawsWhatFits) {
  RecordingSurface surface;
  const PolyGraph larger =
      MakeGraph(4, false, {{1, 2, 4, 2}, {1, 3, 4, 4}, {2, 3, 3, 1}, {2, 4, 3, 5}, {3, 4, 4, 3}});
  const ShortestPathResult path = ShortestPath(larger, 0, 3);
  const SpanningTreeResult tree = SpanningTree(larger);
  const ColouringResult colouring = ColourVertices(larger);
  const MaxFlowResult flow = MaxFlow(larger, 0, 3);
  const MinCostFlowResult cheapest = MinCostFlow(larger, 0, 3, 7);
  PolyGraph g = MakeGraph(2, false, {{1, 2, 4, 2}});
  for (std::size_t steps : {std::size_t{1}, std::size_t{2}, AllSteps}) {
    DrawPath(g, surface, path, steps);
    DrawSpanningTree(g, surface, tree, steps);
    DrawColouring(g, surface, colouring, steps);
    DrawMaxFlow(g, surface, flow, steps);
    DrawMinCostFlow(g, surface, cheapest, steps);
  }
  DrawMinimumCut(g, surface, flow);
  EXPECT_EQ(g.Flows.Size(), 2);
  EXPECT_EQ(g.VertexCount, 2);
}

}  // namespace
