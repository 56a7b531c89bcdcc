// What the picture shows, drawn by the one function: on the surface it is given, in the view it
// names, exactly as the result's own drawing after those steps, the maximum flow finished with
// its minimum cut; the graph keeps its own view.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/algorithm_graphs.h"
#include "view/recording_surface.h"
#include "view/shown_picture.h"

namespace {

// The crossed network: every algorithm takes several steps on it.
PolyGraph Crossed() {
  return MakeGraph(4, false,
                   {{1, 2, 4, 2}, {1, 3, 4, 4}, {2, 3, 3, 1}, {2, 4, 3, 5}, {3, 4, 4, 3}});
}

// What a drawing puts on a fresh surface.
template <typename Draw>
std::string DrawnOnItsOwn(Draw draw) {
  RecordingSurface surface;
  draw(surface);
  return surface.Dump();
}

std::string Shown(const PolyGraph& graph, const ShownPicture& shown) {
  RecordingSurface surface;
  DrawShownPicture(graph, shown, surface);
  return surface.Dump();
}

TEST(ShownPicture, DrawsTheRunAfterItsStepsAsTheResultDrawingDoes) {
  PolyGraph g = Crossed();
  const ShortestPathResult path = ShortestPath(g, 0, 3);
  const SpanningTreeResult tree = SpanningTree(g);
  const ColouringResult colouring = ColourVertices(g);
  const MaxFlowResult flow = MaxFlow(g, 0, 3);
  const MinCostFlowResult cheapest = MinCostFlow(g, 0, 3, 7);
  struct Case {
    const char* Name;
    AlgorithmRun Run;
    std::function<void(DrawingSurface&, std::size_t)> Draw;
  };
  const Case cases[] = {
      {"path", path,
       [&](DrawingSurface& surface, std::size_t k) { DrawPath(g, surface, path, k); }},
      {"tree", tree,
       [&](DrawingSurface& surface, std::size_t k) { DrawSpanningTree(g, surface, tree, k); }},
      {"colouring", colouring,
       [&](DrawingSurface& surface, std::size_t k) { DrawColouring(g, surface, colouring, k); }},
      {"maximum flow", flow,
       [&](DrawingSurface& surface, std::size_t k) {
         if (k >= flow.Paths.size()) {
           DrawMinimumCut(g, surface, flow);
         } else {
           DrawMaxFlow(g, surface, flow, k);
         }
       }},
      {"minimum-cost flow", cheapest,
       [&](DrawingSurface& surface, std::size_t k) { DrawMinCostFlow(g, surface, cheapest, k); }},
  };
  for (const Case& c : cases) {
    const auto run = std::make_shared<const AlgorithmRun>(c.Run);
    const std::size_t count = StepCount(c.Run);
    ASSERT_GE(count, 2u) << c.Name;
    for (std::size_t step : {std::size_t{0}, std::size_t{1}, count - 1, count, AllSteps}) {
      SCOPED_TRACE(testing::Message() << c.Name << " after " << step);
      const std::string drawn = Shown(g, ShownPicture{WeightsView, run, step});
      EXPECT_EQ(drawn, DrawnOnItsOwn([&](DrawingSurface& surface) { c.Draw(surface, step); }));
      EXPECT_EQ(g.DisplayMode, WeightsView);
    }
    // The finished run is its last step.
    EXPECT_EQ(Shown(g, ShownPicture{WeightsView, run, count}),
              Shown(g, ShownPicture{WeightsView, run, AllSteps}));
    EXPECT_NE(Shown(g, ShownPicture{WeightsView, run, 0}),
              Shown(g, ShownPicture{WeightsView, run, count}));
  }
}

// Without a run the picture is the graph in the picture's view, whatever the graph's own.
TEST(ShownPicture, WithoutARunTheGraphInItsView) {
  PolyGraph g = Crossed();
  g.Flows = MaxFlow(g, 0, 3).Flows;
  const std::string flows = Shown(g, ShownPicture{FlowView, nullptr, AllSteps});
  EXPECT_EQ(g.DisplayMode, WeightsView);
  g.DisplayMode = FlowView;
  EXPECT_EQ(flows, DrawnOnItsOwn([&](DrawingSurface& surface) { DrawGraph(g, surface); }));
  EXPECT_NE(flows, Shown(g, ShownPicture{WeightsView, nullptr, AllSteps}));
  EXPECT_EQ(g.DisplayMode, FlowView);
  // The colouring draws the whole graph under its colours, in the picture's view too.
  const auto colouring = std::make_shared<const AlgorithmRun>(ColourVertices(g));
  EXPECT_EQ(Shown(g, ShownPicture{FlowView, colouring, AllSteps}),
            DrawnOnItsOwn([&](DrawingSurface& surface) {
              DrawColouring(g, surface, std::get<ColouringResult>(*colouring));
            }));
}

// The faint graph beneath a run: every arc's label in the faint colour, in the flow view with
// the flow so far, all of it between the clear and the frame, so that the run draws over it.
TEST(ShownPicture, TheUnderlayDrawsEveryArcFaintlyBeneathTheRun) {
  struct Case {
    const char* Name;
    bool Undirected;
    std::uint8_t View;
    std::multiset<std::string> Labels;
  };
  const Case cases[] = {
      {"digraph", false, WeightsView, {"4", "4", "3", "3", "4"}},
      {"graph", true, WeightsView, {"4", "4", "3", "3", "4"}},
      {"costs", false, CostView, {"4(2)", "4(4)", "3(1)", "3(5)", "4(3)"}},
      {"flow after a path", false, FlowView, {"3/4", "0/4", "0/3", "3/3", "0/4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const PolyGraph g = MakeGraph(
        4, c.Undirected, {{1, 2, 4, 2}, {1, 3, 4, 4}, {2, 3, 3, 1}, {2, 4, 3, 5}, {3, 4, 4, 3}});
    AlgorithmRun run = ShortestPath(g, 0, 3);
    std::size_t step = 0;
    if (c.View == FlowView) {
      run = MaxFlow(g, 0, 3);
      step = 1;
    }
    ShownPicture shown{c.View, std::make_shared<const AlgorithmRun>(run), step};
    const auto drawn = [&] {
      RecordingSurface surface;
      DrawShownPicture(g, shown, surface);
      return surface.Calls();
    };
    const std::vector<SurfaceCall> plain = drawn();
    shown.Underlay = true;
    const std::vector<SurfaceCall> faint = drawn();
    std::multiset<std::string> labels;
    std::size_t lastFaint = 0;
    for (std::size_t k = 0; k < faint.size(); ++k) {
      const SurfaceCall& call = faint[k];
      if (call.Op == SurfaceOp::TextOut && call.Font.Color == UnderlayTextColour) {
        labels.insert(call.Text);
        lastFaint = k;
      }
      if (call.Op == SurfaceOp::LineTo && call.Pen.Color == UnderlayLineColour) {
        EXPECT_EQ(call.Pen.Width, 1);
        lastFaint = k;
      }
    }
    EXPECT_EQ(labels, c.Labels);
    // The clear, the faint graph, then the frame and the run's own picture, as without it.
    ASSERT_EQ(faint.size(), lastFaint + 1 + plain.size() - 1);
    for (std::size_t k = 1; k < plain.size(); ++k) {
      const SurfaceCall& was = plain[k];
      const SurfaceCall& now = faint[lastFaint + k];
      EXPECT_EQ(now.Describe(), was.Describe()) << k;
    }
  }
}

TEST(ShownPicture, StepsAndViews) {
  PolyGraph g = Crossed();
  const ShortestPathResult path = ShortestPath(g, 0, 3);
  const MaxFlowResult flow = MaxFlow(g, 0, 3);
  const MinCostFlowResult cheapest = MinCostFlow(g, 0, 3, 7);
  EXPECT_EQ(StepCount(path), path.Steps.size());
  EXPECT_EQ(StepCount(flow), flow.Paths.size());
  EXPECT_EQ(StepCount(cheapest), cheapest.Paths.size());
  EXPECT_EQ(ViewOf(path), 0);
  EXPECT_EQ(ViewOf(SpanningTree(g)), 0);
  EXPECT_EQ(ViewOf(ColourVertices(g)), 0);
  EXPECT_EQ(ViewOf(flow), FlowView);
  EXPECT_EQ(ViewOf(cheapest), CostFlowView);
}

}  // namespace
