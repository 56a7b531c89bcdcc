// Shortest path from the first to the last vertex: distances, labels, the recorded path and
// the protocol of the search.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "algorithm_graphs.h"
#include "algorithms/shortest_path.h"

namespace {

constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();

// The labels of every vertex as a student writes them, vertices numbered from 1:
// "0* 2(1) ∞" is the start made permanent, vertex 2 at 2 from vertex 1, vertex 3 unknown.
std::string LabelText(const std::vector<PathLabel>& labels) {
  std::string text;
  for (const PathLabel& label : labels) {
    text += text.empty() ? "" : " ";
    if (label.Dist >= NoEdge) {
      text += "∞";
      continue;
    }
    text += std::to_string(label.Dist);
    if (label.Pred >= 0) {
      text += "(" + std::to_string(label.Pred + 1) + ")";
    }
    text += label.Permanent ? "*" : "";
  }
  return text;
}

TEST(ShortestPath, TakesTheTwoShortArcsOverTheLongDirectOne) {
  const PolyGraph g = MakeGraph(3, false, {{1, 2, 2}, {2, 3, 3}, {1, 3, 7}});
  const ShortestPathResult r = ShortestPath(g, 0, 2);
  EXPECT_EQ(r.Length, 5);
  EXPECT_EQ(r.Target, 2);
  EXPECT_EQ(Shown(r.Path), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Shown(r.Reached), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(LabelText(r.Labels), "0* 2(1)* 5(2)*");
}

// The worked examples, step by step: the vertex made permanent, its distance and predecessor
// (0 for the start), and the labels of every vertex after the step.
TEST(ShortestPath, ProtocolOfTheWorkedExamples) {
  struct Step {
    int vertex;
    std::int32_t distance;
    int pred;
    std::string labels;
  };
  struct Case {
    const char* name;
    int vertices;
    bool undirected;
    std::vector<Arc> arcs;
    int length;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"two short arcs over a long one",
       3,
       false,
       {{1, 2, 2}, {2, 3, 3}, {1, 3, 7}},
       5,
       {{1, 0, 0, "0* 2(1) 7(1)"}, {2, 2, 1, "0* 2(1)* 5(2)"}, {3, 5, 2, "0* 2(1)* 5(2)*"}}},
      // Vertex 3 reaches 2 at the same length 2 once 3 is permanent: 2 keeps the start.
      {"an equal length keeps the first predecessor",
       4,
       false,
       {{1, 3, 1}, {3, 2, 1}, {1, 2, 2}, {2, 4, 1}},
       3,
       {{1, 0, 0, "0* 2(1) 1(1) ∞"},
        {3, 1, 1, "0* 2(1) 1(1)* ∞"},
        {2, 2, 1, "0* 2(1)* 1(1)* 3(2)"},
        {4, 3, 2, "0* 2(1)* 1(1)* 3(2)*"}}},
      // Two tentative vertices at 2: the lower one becomes permanent first.
      {"ties go to the lower vertex",
       4,
       false,
       {{1, 2, 2}, {1, 3, 2}, {2, 4, 2}, {3, 4, 2}},
       4,
       {{1, 0, 0, "0* 2(1) 2(1) ∞"},
        {2, 2, 1, "0* 2(1)* 2(1) 4(2)"},
        {3, 2, 1, "0* 2(1)* 2(1)* 4(2)"},
        {4, 4, 2, "0* 2(1)* 2(1)* 4(2)*"}}},
      // Vertices 4 and 5 are never reached and never become permanent.
      {"unreached vertices",
       5,
       false,
       {{1, 2, 4}, {2, 3, 1}, {4, 5, 1}, {5, 1, 1}},
       0,
       {{1, 0, 0, "0* 4(1) ∞ ∞ ∞"},
        {2, 4, 1, "0* 4(1)* 5(2) ∞ ∞"},
        {3, 5, 2, "0* 4(1)* 5(2)* ∞ ∞"}}},
      {"undirected edges run both ways",
       4,
       true,
       {{1, 3, 1}, {2, 3, 1}, {2, 4, 5}, {1, 4, 9}},
       7,
       {{1, 0, 0, "0* ∞ 1(1) 9(1)"},
        {3, 1, 1, "0* 2(3) 1(1)* 9(1)"},
        {2, 2, 3, "0* 2(3)* 1(1)* 7(2)"},
        {4, 7, 2, "0* 2(3)* 1(1)* 7(2)*"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PolyGraph g = MakeGraph(c.vertices, c.undirected, c.arcs);
    const ShortestPathResult r = ShortestPath(g, 0, c.vertices - 1);
    EXPECT_EQ(r.Length, c.length);
    ASSERT_EQ(r.Steps.size(), c.steps.size());
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
      SCOPED_TRACE("step " + std::to_string(k + 1));
      EXPECT_EQ(r.Steps[k].Vertex + 1, c.steps[k].vertex);
      EXPECT_EQ(r.Steps[k].Distance, c.steps[k].distance);
      EXPECT_EQ(r.Steps[k].Pred + 1, c.steps[k].pred);
      EXPECT_EQ(LabelText(r.Steps[k].Labels), c.steps[k].labels);
    }
    EXPECT_EQ(r.Labels, r.Steps.back().Labels) << "the last step leaves the final labels";
  }
}

TEST(ShortestPath, ALengthReachingNoEdgeIsNoPath) {
  const std::int32_t half = NoEdge / 2 + 1;
  const PolyGraph g = MakeGraph(3, false, {{1, 2, half}, {2, 3, half}});
  const ShortestPathResult r = ShortestPath(g, 0, 2);
  EXPECT_EQ(r.Length, 0);
  EXPECT_TRUE(r.Labels[1].Permanent);
  EXPECT_FALSE(r.Labels[2].Permanent);
  EXPECT_EQ(r.Labels[2].Dist, NoEdge);
  EXPECT_EQ(r.Labels[2].Pred, 0);
  EXPECT_TRUE(r.Path.empty());
  EXPECT_EQ(Shown(r.Reached), (std::vector<int>{1, 2}));
}

TEST(ShortestPath, UnreachedVerticesKeepTheStartAsPredecessor) {
  // 1 -> 2 -> 3, and 4 -> 5 with nothing leading there from 1.
  const PolyGraph g = MakeGraph(5, false, {{1, 2, 4}, {2, 3, 1}, {4, 5, 1}, {5, 1, 1}});
  const ShortestPathResult r = ShortestPath(g, 0, 4);
  EXPECT_EQ(r.Length, 0);
  EXPECT_EQ(Shown(r.Reached), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(r.Labels[4].Pred, 0);
  EXPECT_EQ(r.Labels[4].Dist, NoEdge);
  EXPECT_TRUE(r.Path.empty());

  const PolyGraph two = MakeGraph(2, false, {});
  const ShortestPathResult none = ShortestPath(two, 0, 1);
  EXPECT_EQ(none.Length, 0);
  EXPECT_FALSE(none.Labels[1].Permanent);
  EXPECT_EQ(none.Steps.size(), 1u) << "only the start becomes permanent";
}

TEST(ShortestPath, TiesKeepTheFirstPredecessorAndFixTheLowerVertexFirst) {
  // Two ways of length 4 to vertex 4: through 2 (found first) and through 3.
  const PolyGraph g = MakeGraph(4, false, {{1, 2, 2}, {1, 3, 2}, {2, 4, 2}, {3, 4, 2}});
  EXPECT_EQ(ShortestPath(g, 0, 3).Labels[3].Pred, 1);
  const PolyGraph h = MakeGraph(4, false, {{1, 3, 1}, {3, 2, 1}, {1, 2, 2}, {2, 4, 1}});
  const ShortestPathResult r = ShortestPath(h, 0, 3);
  EXPECT_EQ(r.Length, 3);
  EXPECT_EQ(Shown(r.Path), (std::vector<int>{1, 2, 4}));
}

TEST(ShortestPath, UndirectedEdgesRunBothWays) {
  const PolyGraph g = MakeGraph(4, true, {{1, 3, 1}, {2, 3, 1}, {2, 4, 5}, {1, 4, 9}});
  const ShortestPathResult r = ShortestPath(g, 0, 3);
  EXPECT_EQ(r.Length, 7);
  EXPECT_EQ(Shown(r.Path), (std::vector<int>{1, 3, 2, 4}));
}

TEST(ShortestPath, RefusesWithoutComputing) {
  // A single vertex is its own start: reached, with nothing computed.
  const PolyGraph one = MakeGraph(1, false, {});
  const ShortestPathResult single = ShortestPath(one, 0, 0);
  EXPECT_EQ(single.Length, 0);
  EXPECT_TRUE(single.Labels.empty());
  EXPECT_TRUE(single.Steps.empty());
  EXPECT_TRUE(single.Path.empty());
  EXPECT_EQ(Shown(single.Reached), (std::vector<int>{1}));

  PolyGraph notReady = MakeGraph(3, false, {{1, 3, 1}});
  notReady.Ready = false;
  const ShortestPathResult r = ShortestPath(notReady, 0, 2);
  EXPECT_EQ(r.Length, 0);
  EXPECT_TRUE(r.Labels.empty());
  EXPECT_TRUE(r.Steps.empty());

  const PolyGraph g = MakeGraph(3, false, {{1, 3, 1}});
  const ShortestPathResult outside = ShortestPath(g, 0, 3);
  EXPECT_EQ(outside.Length, -1);
  EXPECT_TRUE(outside.Labels.empty());
}

TEST(ArcLength, MeasuresWeightsOrCostsOfLegalArcsOnly) {
  struct Case {
    std::uint8_t mode;
    std::int32_t weight;
    std::int32_t cost;
    std::int32_t length;
  };
  const Case cases[] = {
      {WeightsView, 7, 3, 7},
      {FlowView, 7, 3, 7},
      {CostView, 7, 3, 3},
      {CostFlowView, 7, 3, 3},
      {CostFlowView, 7, 0, 0},
      {WeightsView, MaxWeight, 3, MaxWeight},
      {CostView, MaxWeight, Largest, Largest},
      // A weight outside 1..MaxWeight is no arc, whatever the view and the cost.
      {WeightsView, 0, 3, NoEdge},
      {WeightsView, NoEdge, 3, NoEdge},
      {WeightsView, Largest, 3, NoEdge},
      {WeightsView, -5, 3, NoEdge},
      {CostView, 0, 3, NoEdge},
      {CostFlowView, NoEdge + 1, 3, NoEdge},
      {CostFlowView, -1, 3, NoEdge},
  };
  for (const Case& c : cases) {
    PolyGraph g = MakeGraph(2, false, {{1, 2, c.weight, c.cost}});
    g.DisplayMode = c.mode;
    EXPECT_EQ(ArcLength(g, 0, 1), c.length)
        << "mode " << int{c.mode} << " weight " << c.weight << " cost " << c.cost;
  }
}

TEST(ShortestPath, CostViewsMeasureCostsOfExistingArcs) {
  // By weight 1 -> 3 is shorter; by cost 1 -> 2 -> 3 is cheaper. The arc 1 -> 3 of weight 0
  // does not exist for the cost views, however cheap.
  PolyGraph g =
      MakeGraph(4, false, {{1, 2, 9, 1}, {2, 4, 9, 1}, {1, 4, 2, 5}, {1, 3, 0, 0}, {3, 4, 9, 0}});
  EXPECT_EQ(ShortestPath(g, 0, 3).Length, 2);
  g.DisplayMode = CostView;
  const ShortestPathResult r = ShortestPath(g, 0, 3);
  EXPECT_EQ(r.Length, 2);
  EXPECT_EQ(Shown(r.Path), (std::vector<int>{1, 2, 4}));
  EXPECT_FALSE(r.Labels[2].Permanent);
  g.DisplayMode = CostFlowView;
  g.Weights[0][1] = 0;  // no capacity
  EXPECT_EQ(ShortestPath(g, 0, 3).Length, 5);
}

TEST(ShortestPath, HugeCostsNeverWrapASum) {
  // Costs as large as the grid can hold: every sum through them is no path, and a cheaper
  // way around is still found.
  PolyGraph g = MakeGraph(4, false,
                          {{1, 2, 1, Largest},
                           {2, 4, 1, Largest},
                           {1, 3, 1, MaxWeight},
                           {3, 4, 1, MaxWeight},
                           {2, 3, 1, 1}});
  g.DisplayMode = CostFlowView;
  ShortestPathResult r = ShortestPath(g, 0, 3);
  EXPECT_EQ(r.Length, 0);
  EXPECT_FALSE(r.Labels[3].Permanent);
  EXPECT_EQ(r.Labels[3].Dist, NoEdge);
  EXPECT_FALSE(r.Labels[1].Permanent);
  EXPECT_EQ(r.Labels[2].Dist, MaxWeight);

  g.Costs[1][3] = 5;
  g.Costs[0][1] = 7;
  r = ShortestPath(g, 0, 3);
  EXPECT_EQ(r.Length, 12);
  EXPECT_EQ(Shown(r.Path), (std::vector<int>{1, 2, 4}));
}

TEST(ShortestPath, WeightsAboveMaxWeightAreNoArc) {
  const PolyGraph g = MakeGraph(3, false, {{1, 3, Largest}, {1, 2, 4}, {2, 3, NoEdge + 9}});
  const ShortestPathResult r = ShortestPath(g, 0, 2);
  EXPECT_EQ(r.Length, 0);
  EXPECT_FALSE(r.Labels[2].Permanent);
  EXPECT_EQ(r.Labels[2].Dist, NoEdge);
}

}  // namespace
