// Maximum flow: value, skew-symmetric flows and the breadth-first queue.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "algorithm_graphs.h"

namespace {

TEST(MaxFlow, SendsFourThroughTheDiamond) {
  BlankSurface surface;
  PolyGraph g = MakeGraph(&surface, 4, false, {{1, 2, 3}, {2, 4, 2}, {1, 3, 2}, {3, 4, 3}});
  EXPECT_EQ(g.MaxFlow(0, 3), 4);
  EXPECT_EQ(g.Flows[0][1], 2);
  EXPECT_EQ(g.Flows[0][2], 2);
  EXPECT_EQ(g.Flows[1][3], 2);
  EXPECT_EQ(g.Flows[2][3], 2);
  for (int u = 0; u < 4; ++u) {
    for (int v = 0; v < 4; ++v) {
      EXPECT_EQ(g.Flows[u][v], -g.Flows[v][u]) << u << ", " << v;
    }
  }
}

TEST(MaxFlow, SendsFlowBackAgainstAnArc) {
  BlankSurface surface;
  PolyGraph g =
      MakeGraph(&surface, 6, false,
                {{1, 2, 1}, {2, 4, 1}, {4, 6, 1}, {1, 3, 1}, {3, 4, 1}, {2, 5, 1}, {5, 6, 1}});
  // The first search finds 1 -> 2 -> 4 -> 6.
  ASSERT_TRUE(g.FindAugmentingPath(0, 5));
  EXPECT_EQ(RecordedPath(g), (std::vector<int>{1, 2, 4, 6}));

  EXPECT_EQ(g.MaxFlow(0, 5), 2);
  EXPECT_EQ(g.Flows[1][3], 0);  // sent along 2 -> 4 and back again
  EXPECT_EQ(g.Flows[0][1], 1);
  EXPECT_EQ(g.Flows[0][2], 1);
  EXPECT_EQ(g.Flows[2][3], 1);
  EXPECT_EQ(g.Flows[3][5], 1);
  EXPECT_EQ(g.Flows[1][4], 1);
  EXPECT_EQ(g.Flows[4][5], 1);
}

TEST(MaxFlow, TheSecondSearchPassesAgainstTheArc) {
  BlankSurface surface;
  PolyGraph g =
      MakeGraph(&surface, 6, false,
                {{1, 2, 1}, {2, 4, 1}, {4, 6, 1}, {1, 3, 1}, {3, 4, 1}, {2, 5, 1}, {5, 6, 1}});
  g.Queue.assign(8, 0);
  // What the first augmentation leaves.
  for (auto [u, v] : {std::pair{0, 1}, std::pair{1, 3}, std::pair{3, 5}}) {
    g.Flows[u][v] = 1;
    g.Flows[v][u] = -1;
  }
  ASSERT_TRUE(g.FindAugmentingPath(0, 5));
  EXPECT_EQ(RecordedPath(g), (std::vector<int>{1, 3, 4, 2, 5, 6}));
  EXPECT_EQ(g.Vertices[5].Mark, 2);
  EXPECT_EQ(g.Target, 6);  // every vertex was queued once
  EXPECT_EQ(g.QueueHead, 6);
}

TEST(MaxFlow, UndirectedEdgesCarryANetFlowOneWay) {
  BlankSurface surface;
  PolyGraph g = MakeGraph(&surface, 4, true, {{1, 2, 4}, {2, 3, 3}, {1, 3, 1}, {3, 4, 5}});
  EXPECT_EQ(g.MaxFlow(0, 3), 4);
  EXPECT_EQ(g.Flows[1][2], 3);
  EXPECT_EQ(g.Flows[2][1], -3);
  EXPECT_EQ(g.Flows[2][3], 4);
  EXPECT_EQ(g.Flows[3][2], -4);
}

TEST(MaxFlow, SmallAndCutOffGraphs) {
  struct Case {
    const char* name;
    int vertices;
    std::vector<Arc> arcs;
    int value;
  };
  const Case cases[] = {
      {"one arc", 2, {{1, 2, 5}}, 5},
      {"sink cut off", 3, {{1, 2, 5}, {3, 2, 5}}, 0},
      {"single vertex", 1, {}, 0},
      // Weights outside 1..MaxWeight carry nothing.
      {"weight above MaxWeight", 2, {{1, 2, NoEdge + 1}}, 0},
      {"largest int", 2, {{1, 2, std::numeric_limits<std::int32_t>::max()}}, 0},
      {"zero weight", 2, {{1, 2, 0}}, 0},
      {"negative weight", 2, {{1, 2, -7}}, 0},
      {"largest legal", 2, {{1, 2, MaxWeight}}, MaxWeight},
  };
  BlankSurface surface;
  for (const Case& c : cases) {
    PolyGraph g = MakeGraph(&surface, c.vertices, false, c.arcs);
    g.Flows[0][0] = 9;  // left over from an earlier run
    EXPECT_EQ(g.MaxFlow(0, c.vertices - 1), c.value) << c.name;
    if (c.vertices >= 2) {
      EXPECT_EQ(g.Flows[0][0], 0) << c.name;
      EXPECT_EQ(g.Flows[0][1], c.value) << c.name;
    }
  }
}

TEST(MaxFlow, NineLargestArcsFromTheSourceFitTheResult) {
  BlankSurface surface;
  std::vector<Arc> arcs;
  for (int v = 2; v <= 9; ++v) {
    arcs.push_back({1, v, MaxWeight});
    arcs.push_back({v, 10, MaxWeight});
  }
  arcs.push_back({1, 10, MaxWeight});
  PolyGraph g = MakeGraph(&surface, 10, true, arcs);
  EXPECT_EQ(g.MaxFlow(0, 9), 9 * MaxWeight);
}

TEST(MaxFlow, QueueTakesVerticesInTheOrderTheyCame) {
  BlankSurface surface;
  PolyGraph g = MakeGraph(&surface, 4, false, {});
  g.QueueHead = 0;
  g.Target = 0;
  g.QueuePush(2);
  g.QueuePush(0);
  EXPECT_EQ(g.Target, 2);
  EXPECT_EQ(g.Vertices[2].Mark, 1);
  EXPECT_EQ(g.QueuePop(), 2);
  EXPECT_EQ(g.Vertices[2].Mark, 2);
  EXPECT_EQ(g.QueuePop(), 0);
  EXPECT_EQ(g.QueueHead, 2);
}

}  // namespace
