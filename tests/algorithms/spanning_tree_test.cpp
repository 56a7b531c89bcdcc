// Minimum spanning tree: the edges chosen, their order and the forest weight.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "algorithm_graphs.h"

namespace {

using Edges = std::vector<std::pair<int, int>>;

struct TreeCase {
  const char* name;
  int vertices;
  bool undirected;
  std::vector<Arc> arcs;
  int weight;
  Edges edges;  // 0-based, in the order chosen
};

TEST(SpanningTree, ChoosesTheCheapestJoiningEdgesInRisingOrder) {
  const TreeCase cases[] = {
      {"triangle", 3, true, {{1, 2, 4}, {2, 3, 1}, {1, 3, 2}}, 3, {{1, 2}, {0, 2}}},
      {"two components", 4, true, {{1, 2, 5}, {3, 4, 7}}, 12, {{0, 1}, {2, 3}}},
      // 1-2 and 1-3 cost 2 and close a cycle with the cheaper 2-3: the lower row and column
      // goes first and the other is refused.
      {"equal weights", 3, true, {{2, 3, 1}, {1, 3, 2}, {1, 2, 2}}, 3, {{1, 2}, {0, 1}}},
      {"no edges", 3, true, {}, 0, {}},
      // Only arcs from a lower to a higher number take part in a digraph.
      {"digraph arc 3 -> 1", 3, false, {{3, 1, 4}}, 0, {}},
      {"digraph both ways",
       3,
       false,
       {{2, 1, 1}, {1, 2, 6}, {3, 2, 1}, {2, 3, 8}},
       14,
       {{0, 1}, {1, 2}}},
      {"path of four",
       4,
       true,
       {{1, 2, 3}, {2, 3, 3}, {3, 4, 3}, {1, 4, 9}},
       9,
       {{0, 1}, {1, 2}, {2, 3}}},
      {"largest legal weights",
       10,
       true,
       {{1, 2, MaxWeight},
        {2, 3, MaxWeight},
        {3, 4, MaxWeight},
        {4, 5, MaxWeight},
        {5, 6, MaxWeight},
        {6, 7, MaxWeight},
        {7, 8, MaxWeight},
        {8, 9, MaxWeight},
        {9, 10, MaxWeight}},
       9 * MaxWeight,
       {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}}},
  };
  BlankSurface surface;
  for (const TreeCase& c : cases) {
    PolyGraph g = MakeGraph(&surface, c.vertices, c.undirected, c.arcs);
    EXPECT_EQ(g.SpanningTree(), c.weight) << c.name;
    EXPECT_EQ(g.Total, c.weight) << c.name;
    EXPECT_EQ(g.TreeEdges, c.edges) << c.name;
  }
}

TEST(SpanningTree, LeavesOneLabelPerComponentAndChargesEachWeightOnce) {
  BlankSurface surface;
  PolyGraph g = MakeGraph(&surface, 5, true, {{1, 2, 5}, {2, 3, 4}, {4, 5, 7}});
  EXPECT_EQ(g.SpanningTree(), 16);
  EXPECT_EQ(g.Vertices[0].Pred, g.Vertices[1].Pred);
  EXPECT_EQ(g.Vertices[1].Pred, g.Vertices[2].Pred);
  EXPECT_EQ(g.Vertices[3].Pred, g.Vertices[4].Pred);
  EXPECT_NE(g.Vertices[0].Pred, g.Vertices[3].Pred);
  int charged = 0;
  for (int v = 0; v < 5; ++v) {
    charged += g.Vertices[v].Dist;
  }
  EXPECT_LE(charged, 16);
}

TEST(SpanningTree, DoesNothingForOneVertexOrAGraphThatIsNotReady) {
  BlankSurface surface;
  PolyGraph one = MakeGraph(&surface, 1, true, {});
  one.TreeEdges = {{0, 0}};
  one.Vertices[0].Pred = 4;
  EXPECT_EQ(one.SpanningTree(), 0);
  EXPECT_TRUE(one.TreeEdges.empty());
  EXPECT_EQ(one.Vertices[0].Pred, 4);

  PolyGraph g = MakeGraph(&surface, 2, true, {{1, 2, 3}});
  g.Ready = false;
  EXPECT_EQ(g.SpanningTree(), 0);
  EXPECT_TRUE(g.TreeEdges.empty());
}

}  // namespace
