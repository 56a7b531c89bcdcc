// Minimum spanning tree: the edges chosen, their order, the forest weight and the protocol of
// every edge considered.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "algorithm_graphs.h"
#include "algorithms/spanning_tree.h"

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
  for (const TreeCase& c : cases) {
    const PolyGraph g = MakeGraph(c.vertices, c.undirected, c.arcs);
    const SpanningTreeResult r = SpanningTree(g);
    EXPECT_EQ(r.Weight, c.weight) << c.name;
    EXPECT_EQ(r.Edges, c.edges) << c.name;
  }
}

// The worked examples, edge by edge: numbered from 1, its weight, taken or refused, and the
// weight of the tree so far.
TEST(SpanningTree, ProtocolOfTheWorkedExamples) {
  struct Step {
    int a;
    int b;
    std::int32_t weight;
    bool taken;
    std::int64_t running;
  };
  struct Case {
    const char* name;
    int vertices;
    std::vector<Arc> arcs;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      // The tree is complete after two edges; the dearest edge is never considered.
      {"triangle", 3, {{1, 2, 4}, {2, 3, 1}, {1, 3, 2}}, {{2, 3, 1, true, 1}, {1, 3, 2, true, 3}}},
      // Both edges of weight 2: 1-2 first, then 1-3 is refused, then 3-4 completes the tree.
      {"equal weights",
       4,
       {{2, 3, 1}, {1, 3, 2}, {1, 2, 2}, {3, 4, 5}},
       {{2, 3, 1, true, 1}, {1, 2, 2, true, 3}, {1, 3, 2, false, 3}, {3, 4, 5, true, 8}}},
      // A forest: every edge is considered, the one closing the cycle refused.
      {"two components",
       5,
       {{1, 2, 5}, {2, 3, 4}, {1, 3, 6}, {4, 5, 7}},
       {{2, 3, 4, true, 4}, {1, 2, 5, true, 9}, {1, 3, 6, false, 9}, {4, 5, 7, true, 16}}},
      {"no edges", 3, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PolyGraph g = MakeGraph(c.vertices, true, c.arcs);
    const SpanningTreeResult r = SpanningTree(g);
    ASSERT_EQ(r.Steps.size(), c.steps.size());
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
      SCOPED_TRACE("step " + std::to_string(k + 1));
      const TreeStep& step = r.Steps[k];
      EXPECT_EQ(step.Edge, std::make_pair(c.steps[k].a - 1, c.steps[k].b - 1));
      EXPECT_EQ(step.Weight, c.steps[k].weight);
      EXPECT_EQ(step.Taken, c.steps[k].taken);
      EXPECT_EQ(step.RunningWeight, c.steps[k].running);
    }
  }
}

TEST(SpanningTree, LeavesOneLabelPerComponent) {
  const PolyGraph g = MakeGraph(5, true, {{1, 2, 5}, {2, 3, 4}, {4, 5, 7}});
  const SpanningTreeResult r = SpanningTree(g);
  EXPECT_EQ(r.Weight, 16);
  ASSERT_EQ(r.Component.size(), 5u);
  EXPECT_EQ(r.Component[0], r.Component[1]);
  EXPECT_EQ(r.Component[1], r.Component[2]);
  EXPECT_EQ(r.Component[3], r.Component[4]);
  EXPECT_NE(r.Component[0], r.Component[3]);
}

TEST(SpanningTree, DoesNothingForOneVertexOrAGraphThatIsNotReady) {
  const PolyGraph one = MakeGraph(1, true, {});
  const SpanningTreeResult single = SpanningTree(one);
  EXPECT_EQ(single.Weight, 0);
  EXPECT_TRUE(single.Edges.empty());
  EXPECT_TRUE(single.Steps.empty());
  EXPECT_TRUE(single.Component.empty());

  PolyGraph g = MakeGraph(2, true, {{1, 2, 3}});
  g.Ready = false;
  const SpanningTreeResult r = SpanningTree(g);
  EXPECT_EQ(r.Weight, 0);
  EXPECT_TRUE(r.Edges.empty());
  EXPECT_TRUE(r.Component.empty());
}

}  // namespace
