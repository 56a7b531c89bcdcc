// Shortest path from the first to the last vertex: distances, marks and the recorded path.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "algorithm_graphs.h"

namespace {

constexpr std::uint8_t Reached = 0;
constexpr std::uint8_t NotReached = 2;
constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();

TEST(ShortestPath, TakesTheTwoShortArcsOverTheLongDirectOne) {
  BlankSurface surface;
  PolyGraph g = MakeGraph(&surface, 3, false, {{1, 2, 2}, {2, 3, 3}, {1, 3, 7}});
  EXPECT_EQ(g.ShortestPath(0, 2), 5);
  EXPECT_EQ(g.Total, 5);
  EXPECT_EQ(g.Target, 2);
  EXPECT_EQ(RecordedPath(g), (std::vector<int>{1, 2, 3}));
  for (int v = 0; v < 3; ++v) {
    EXPECT_EQ(g.Vertices[v].Mark, Reached) << v;
  }
  EXPECT_EQ(g.Vertices[0].Pred, -1);
  EXPECT_EQ(g.Vertices[0].Dist, 0);
  EXPECT_EQ(g.Vertices[1].Dist, 2);
}

TEST(ShortestPath, ALengthReachingNoEdgeIsNoPath) {
  BlankSurface surface;
  const std::int32_t half = NoEdge / 2 + 1;
  PolyGraph g = MakeGraph(&surface, 3, false, {{1, 2, half}, {2, 3, half}});
  EXPECT_EQ(g.ShortestPath(0, 2), 0);
  EXPECT_EQ(g.Vertices[1].Mark, Reached);
  EXPECT_EQ(g.Vertices[2].Mark, NotReached);
  EXPECT_EQ(g.Vertices[2].Dist, NoEdge);
  EXPECT_EQ(g.Vertices[2].Pred, 0);
}

TEST(ShortestPath, UnreachedVerticesKeepTheStartAsPredecessor) {
  BlankSurface surface;
  // 1 -> 2 -> 3, and 4 -> 5 with nothing leading there from 1.
  PolyGraph g = MakeGraph(&surface, 5, false, {{1, 2, 4}, {2, 3, 1}, {4, 5, 1}, {5, 1, 1}});
  EXPECT_EQ(g.ShortestPath(0, 4), 0);
  const std::uint8_t marks[] = {Reached, Reached, Reached, NotReached, NotReached};
  for (int v = 0; v < 5; ++v) {
    EXPECT_EQ(g.Vertices[v].Mark, marks[v]) << v;
  }
  EXPECT_EQ(g.Vertices[4].Pred, 0);
  EXPECT_EQ(g.Vertices[4].Dist, NoEdge);

  PolyGraph two = MakeGraph(&surface, 2, false, {});
  EXPECT_EQ(two.ShortestPath(0, 1), 0);
  EXPECT_EQ(two.Vertices[1].Mark, NotReached);
}

TEST(ShortestPath, TiesKeepTheFirstPredecessorAndFixTheLowerVertexFirst) {
  BlankSurface surface;
  // Two ways of length 4 to vertex 4: through 2 (found first) and through 3.
  PolyGraph g = MakeGraph(&surface, 4, false, {{1, 2, 2}, {1, 3, 2}, {2, 4, 2}, {3, 4, 2}});
  EXPECT_EQ(g.ShortestPath(0, 3), 4);
  EXPECT_EQ(g.Vertices[3].Pred, 1);
  // Vertex 3 reaches 2 at the same length 2 once 3 is fixed; 2 keeps the start.
  PolyGraph h = MakeGraph(&surface, 4, false, {{1, 3, 1}, {3, 2, 1}, {1, 2, 2}, {2, 4, 1}});
  EXPECT_EQ(h.ShortestPath(0, 3), 3);
  EXPECT_EQ(RecordedPath(h), (std::vector<int>{1, 2, 4}));
}

TEST(ShortestPath, UndirectedEdgesRunBothWays) {
  BlankSurface surface;
  PolyGraph g = MakeGraph(&surface, 4, true, {{1, 3, 1}, {2, 3, 1}, {2, 4, 5}, {1, 4, 9}});
  EXPECT_EQ(g.ShortestPath(0, 3), 7);
  EXPECT_EQ(RecordedPath(g), (std::vector<int>{1, 3, 2, 4}));
}

TEST(ShortestPath, RefusesWithoutComputing) {
  BlankSurface surface;
  PolyGraph one = MakeGraph(&surface, 1, false, {});
  one.Vertices[0].Pred = 0;
  one.Target = 7;
  EXPECT_EQ(one.ShortestPath(0, 0), 0);
  EXPECT_EQ(one.Target, 7);
  EXPECT_EQ(one.Vertices[0].Pred, 0);

  PolyGraph notReady = MakeGraph(&surface, 3, false, {{1, 3, 1}});
  notReady.Ready = false;
  EXPECT_EQ(notReady.ShortestPath(0, 2), 0);
  EXPECT_EQ(notReady.Total, 0);

  PolyGraph g = MakeGraph(&surface, 3, false, {{1, 3, 1}});
  EXPECT_EQ(g.ShortestPath(0, 3), -1);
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
  BlankSurface surface;
  for (const Case& c : cases) {
    PolyGraph g = MakeGraph(&surface, 2, false, {{1, 2, c.weight, c.cost}});
    g.DisplayMode = c.mode;
    EXPECT_EQ(g.ArcLength(0, 1), c.length)
        << "mode " << int{c.mode} << " weight " << c.weight << " cost " << c.cost;
  }
}

TEST(ShortestPath, CostViewsMeasureCostsOfExistingArcs) {
  BlankSurface surface;
  // By weight 1 -> 3 is shorter; by cost 1 -> 2 -> 3 is cheaper. The arc 1 -> 3 of weight 0
  // does not exist for the cost views, however cheap.
  PolyGraph g = MakeGraph(&surface, 4, false,
                          {{1, 2, 9, 1}, {2, 4, 9, 1}, {1, 4, 2, 5}, {1, 3, 0, 0}, {3, 4, 9, 0}});
  EXPECT_EQ(g.ShortestPath(0, 3), 2);
  g.DisplayMode = CostView;
  EXPECT_EQ(g.ShortestPath(0, 3), 2);
  EXPECT_EQ(RecordedPath(g), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(g.Vertices[2].Mark, NotReached);
  g.DisplayMode = CostFlowView;
  g.Weights[0][1] = 0;  // capacity used up
  EXPECT_EQ(g.ShortestPath(0, 3), 5);
}

TEST(ShortestPath, HugeCostsNeverWrapASum) {
  BlankSurface surface;
  // Costs as large as the grid can hold: every sum through them is no path, and a cheaper
  // way around is still found.
  PolyGraph g = MakeGraph(&surface, 4, false,
                          {{1, 2, 1, Largest},
                           {2, 4, 1, Largest},
                           {1, 3, 1, MaxWeight},
                           {3, 4, 1, MaxWeight},
                           {2, 3, 1, 1}});
  g.DisplayMode = CostFlowView;
  EXPECT_EQ(g.ShortestPath(0, 3), 0);
  EXPECT_EQ(g.Vertices[3].Mark, NotReached);
  EXPECT_EQ(g.Vertices[3].Dist, NoEdge);
  EXPECT_EQ(g.Vertices[1].Mark, NotReached);
  EXPECT_EQ(g.Vertices[2].Dist, MaxWeight);

  g.Costs[1][3] = 5;
  g.Costs[0][1] = 7;
  EXPECT_EQ(g.ShortestPath(0, 3), 12);
  EXPECT_EQ(RecordedPath(g), (std::vector<int>{1, 2, 4}));
}

TEST(ShortestPath, WeightsAboveMaxWeightAreNoArc) {
  BlankSurface surface;
  PolyGraph g = MakeGraph(&surface, 3, false, {{1, 3, Largest}, {1, 2, 4}, {2, 3, NoEdge + 9}});
  EXPECT_EQ(g.ShortestPath(0, 2), 0);
  EXPECT_EQ(g.Vertices[2].Mark, NotReached);
  EXPECT_EQ(g.Vertices[2].Dist, NoEdge);
}

}  // namespace
