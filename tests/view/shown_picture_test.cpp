// What the picture shows, drawn by the one function: on the surface it is given, in the view it
// names, exactly as the result's own drawing after those steps, the maximum flow finished with
// its minimum cut; the graph keeps its own surface and view.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/algorithm_graphs.h"
#include "view/recording_surface.h"
#include "view/shown_picture.h"

namespace {

// The crossed network: every algorithm takes several steps on it.
PolyGraph Crossed(DrawingSurface* surface) {
  return MakeGraph(surface, 4, false,
                   {{1, 2, 4, 2}, {1, 3, 4, 4}, {2, 3, 3, 1}, {2, 4, 3, 5}, {3, 4, 4, 3}});
}

// What a drawing puts on a fresh surface that the graph draws on for the time of it.
template <typename Draw>
std::string DrawnOnItsOwn(PolyGraph& graph, Draw draw) {
  RecordingSurface surface;
  DrawingSurface* own = std::exchange(graph.Canvas, &surface);
  draw();
  graph.Canvas = own;
  return surface.Dump();
}

std::string Shown(PolyGraph& graph, const ShownPicture& shown) {
  RecordingSurface surface;
  DrawShownPicture(graph, shown, surface);
  return surface.Dump();
}

TEST(ShownPicture, DrawsTheRunAfterItsStepsAsTheResultDrawingDoes) {
  RecordingSurface own;
  PolyGraph g = Crossed(&own);
  const ShortestPathResult path = g.ShortestPath(0, 3);
  const SpanningTreeResult tree = g.SpanningTree();
  const ColouringResult colouring = g.ColourVertices();
  const MaxFlowResult flow = g.MaxFlow(0, 3);
  const MinCostFlowResult cheapest = g.MinCostFlow(0, 3, 7);
  struct Case {
    const char* Name;
    AlgorithmRun Run;
    std::function<void(std::size_t)> Draw;
  };
  const Case cases[] = {
      {"path", path, [&](std::size_t k) { g.DrawPath(path, k); }},
      {"tree", tree, [&](std::size_t k) { g.DrawSpanningTree(tree, k); }},
      {"colouring", colouring, [&](std::size_t k) { g.DrawColouring(colouring, k); }},
      {"maximum flow", flow,
       [&](std::size_t k) {
         if (k >= flow.Paths.size()) {
           g.DrawMinimumCut(flow);
         } else {
           g.DrawMaxFlow(flow, k);
         }
       }},
      {"minimum-cost flow", cheapest, [&](std::size_t k) { g.DrawMinCostFlow(cheapest, k); }},
  };
  for (const Case& c : cases) {
    const auto run = std::make_shared<const AlgorithmRun>(c.Run);
    const std::size_t count = StepCount(c.Run);
    ASSERT_GE(count, 2u) << c.Name;
    for (std::size_t step : {std::size_t{0}, std::size_t{1}, count - 1, count, AllSteps}) {
      SCOPED_TRACE(testing::Message() << c.Name << " after " << step);
      const std::string drawn = Shown(g, ShownPicture{WeightsView, run, step});
      EXPECT_EQ(drawn, DrawnOnItsOwn(g, [&] { c.Draw(step); }));
      EXPECT_EQ(g.Canvas, &own);
      EXPECT_EQ(g.DisplayMode, WeightsView);
    }
    // The finished run is its last step.
    EXPECT_EQ(Shown(g, ShownPicture{WeightsView, run, count}),
              Shown(g, ShownPicture{WeightsView, run, AllSteps}));
    EXPECT_NE(Shown(g, ShownPicture{WeightsView, run, 0}),
              Shown(g, ShownPicture{WeightsView, run, count}));
  }
  EXPECT_TRUE(own.Calls().empty()) << "the graph's own surface is left alone";
}

// Without a run the picture is the graph in the picture's view, whatever the graph's own.
TEST(ShownPicture, WithoutARunTheGraphInItsView) {
  RecordingSurface own;
  PolyGraph g = Crossed(&own);
  g.Flows = g.MaxFlow(0, 3).Flows;
  const std::string flows = Shown(g, ShownPicture{FlowView, nullptr, AllSteps});
  EXPECT_EQ(g.DisplayMode, WeightsView);
  g.DisplayMode = FlowView;
  EXPECT_EQ(flows, DrawnOnItsOwn(g, [&] { g.DrawGraph(); }));
  EXPECT_NE(flows, Shown(g, ShownPicture{WeightsView, nullptr, AllSteps}));
  EXPECT_EQ(g.DisplayMode, FlowView);
  // The colouring draws the whole graph under its colours, in the picture's view too.
  const auto colouring = std::make_shared<const AlgorithmRun>(g.ColourVertices());
  EXPECT_EQ(Shown(g, ShownPicture{FlowView, colouring, AllSteps}),
            DrawnOnItsOwn(g, [&] { g.DrawColouring(std::get<ColouringResult>(*colouring)); }));
}

TEST(ShownPicture, StepsAndViews) {
  RecordingSurface own;
  PolyGraph g = Crossed(&own);
  const ShortestPathResult path = g.ShortestPath(0, 3);
  const MaxFlowResult flow = g.MaxFlow(0, 3);
  const MinCostFlowResult cheapest = g.MinCostFlow(0, 3, 7);
  EXPECT_EQ(StepCount(path), path.Steps.size());
  EXPECT_EQ(StepCount(flow), flow.Paths.size());
  EXPECT_EQ(StepCount(cheapest), cheapest.Paths.size());
  EXPECT_EQ(ViewOf(path), 0);
  EXPECT_EQ(ViewOf(g.SpanningTree()), 0);
  EXPECT_EQ(ViewOf(g.ColourVertices()), 0);
  EXPECT_EQ(ViewOf(flow), FlowView);
  EXPECT_EQ(ViewOf(cheapest), CostFlowView);
}

}  // namespace
