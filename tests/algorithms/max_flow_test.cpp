// Maximum flow: value, skew-symmetric flows, the augmenting paths and the minimum cut.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "algorithm_graphs.h"
#include "algorithms/max_flow.h"

namespace {

using ArcList = std::vector<std::pair<int, int>>;

// Arcs numbered from 1.
ArcList ShownArcs(const ArcList& arcs) {
  ArcList shown;
  // Both ends are shifted, as the result holds arcs as pairs of indices from 0.
  for (const auto& [u, v] : arcs) {
    shown.emplace_back(u + 1, v + 1);
  }
  return shown;
}

TEST(MaxFlow, SendsFourThroughTheDiamond) {
  const PolyGraph g = MakeGraph(4, false, {{1, 2, 3}, {2, 4, 2}, {1, 3, 2}, {3, 4, 3}});
  const MaxFlowResult r = MaxFlow(g, 0, 3);
  // The full arcs 2 -> 4 and 1 -> 3 carry 2 each, which limits the total to 4 although 1 -> 2
  // could take 3.
  EXPECT_EQ(r.Value, 4);
  EXPECT_EQ(r.Flows[0][1], 2);
  EXPECT_EQ(r.Flows[0][2], 2);
  EXPECT_EQ(r.Flows[1][3], 2);
  EXPECT_EQ(r.Flows[2][3], 2);
  // The loop takes in pairs without an arc and the diagonal too, where a value can equal its own
  // negative only if it is 0.
  for (int u = 0; u < 4; ++u) {
    for (int v = 0; v < 4; ++v) {
      EXPECT_EQ(r.Flows[u][v], -r.Flows[v][u]) << u << ", " << v;
    }
  }
}

// The worked examples, path by path, and the cut each ends with; vertices numbered from 1.
TEST(MaxFlow, ProtocolAndMinimumCutOfTheWorkedExamples) {
  struct Path {
    std::vector<int> vertices;
    // What the tightest place on the path lets through: on 1 -> 2 -> 4 of the diamond that is
    // min(3, 2) = 2. The total is the running sum, so the last path's total is the flow value.
    std::int32_t amount;
    std::int64_t total;
  };
  struct Case {
    const char* name;
    int vertices;
    bool undirected;
    std::vector<Arc> arcs;
    int value;
    std::vector<Path> paths;
    // The vertices the source can still reach once no augmenting path is left. In the diamond 1 ->
    // 2 has 1 unit to spare, so 2 belongs here, while 1 -> 3 and 2 -> 4 are full and form the cut.
    std::vector<int> sourceSide;
    ArcList cutArcs;
  };
  const Case cases[] = {
      // Breadth-first: vertex 2 is taken from the queue before 3, so 1 -> 2 -> 4 comes first.
      {"diamond",
       4,
       false,
       {{1, 2, 3}, {2, 4, 2}, {1, 3, 2}, {3, 4, 3}},
       4,
       {{{1, 2, 4}, 2, 2}, {{1, 3, 4}, 2, 4}},
       {1, 2},
       {{1, 3}, {2, 4}}},
      // The second path passes 4 -> 2 against the arc 2 -> 4.
      {"sent back",
       6,
       false,
       {{1, 2, 1}, {2, 4, 1}, {4, 6, 1}, {1, 3, 1}, {3, 4, 1}, {2, 5, 1}, {5, 6, 1}},
       2,
       {{{1, 2, 4, 6}, 1, 1}, {{1, 3, 4, 2, 5, 6}, 1, 2}},
       {1},
       {{1, 2}, {1, 3}}},
      // The path with fewer arcs first, though it runs through higher vertex numbers.
      {"fewest arcs first",
       5,
       false,
       {{1, 2, 1}, {2, 3, 1}, {3, 5, 1}, {1, 4, 1}, {4, 5, 1}},
       2,
       {{{1, 4, 5}, 1, 1}, {{1, 2, 3, 5}, 1, 2}},
       {1},
       {{1, 2}, {1, 4}}},
      {"undirected",
       4,
       true,
       {{1, 2, 4}, {2, 3, 3}, {1, 3, 1}, {3, 4, 5}},
       4,
       {{{1, 3, 4}, 1, 1}, {{1, 2, 3, 4}, 3, 4}},
       {1, 2},
       {{1, 3}, {2, 3}}},
      {"one arc", 2, false, {{1, 2, 5}}, 5, {{{1, 2}, 5, 5}}, {1}, {{1, 2}}},
      // Nothing leaves the source side, which holds every vertex the source reaches.
      {"sink cut off", 3, false, {{1, 2, 5}, {3, 2, 5}}, 0, {}, {1, 2}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PolyGraph g = MakeGraph(c.vertices, c.undirected, c.arcs);
    // The source is the first vertex and the sink the last, so the graphs in the table must be
    // numbered to suit.
    const MaxFlowResult r = MaxFlow(g, 0, c.vertices - 1);
    EXPECT_EQ(r.Value, c.value);
    // A differing number of paths must stop the test here, since the loop below indexes both lists
    // with the same k.
    ASSERT_EQ(r.Paths.size(), c.paths.size());
    for (std::size_t k = 0; k < c.paths.size(); ++k) {
      SCOPED_TRACE("path " + std::to_string(k + 1));
      EXPECT_EQ(Shown(r.Paths[k].Path), c.paths[k].vertices);
      EXPECT_EQ(r.Paths[k].Amount, c.paths[k].amount);
      EXPECT_EQ(r.Paths[k].Total, c.paths[k].total);
    }
    EXPECT_EQ(Shown(r.Cut.SourceSide), c.sourceSide);
    EXPECT_EQ(ShownArcs(r.Cut.Arcs), c.cutArcs);
    // By the max-flow min-cut theorem the two are equal, so the table needs no separate capacity.
    // For the undirected case the cut edges give 1 + 3 = 4.
    EXPECT_EQ(r.Cut.Capacity, c.value);
    for (const auto& [u, v] : r.Cut.Arcs) {
      EXPECT_EQ(r.Flows[u][v], g.Weights[u][v]) << "a cut arc is saturated";
    }
  }
}

TEST(MaxFlow, ReplaysTheFlowPathByPath) {
  const PolyGraph g = MakeGraph(
      6, false, {{1, 2, 1}, {2, 4, 1}, {4, 6, 1}, {1, 3, 1}, {3, 4, 1}, {2, 5, 1}, {5, 6, 1}});
  const MaxFlowResult r = MaxFlow(g, 0, 5);
  ASSERT_EQ(r.Paths.size(), 2u);
  ContMatrix none;
  none.Resize(6);
  // Replaying no paths must give a matrix of full size without flow, not an empty one.
  EXPECT_EQ(r.FlowsAfter(0), none);
  // After 1 -> 2 -> 4 -> 6 the reverse entry 4 -> 2 holds -1. The second path, 1 -> 3 -> 4 -> 2 ->
  // 5 -> 6, adds 1 there and so brings both entries back to 0.
  const ContMatrix first = r.FlowsAfter(1);
  EXPECT_EQ(first[1][3], 1) << "the first path runs along 2 -> 4";
  EXPECT_EQ(first[3][1], -1);
  EXPECT_EQ(first[0][2], 0);
  EXPECT_EQ(r.FlowsAfter(2), r.Flows);
  EXPECT_EQ(r.FlowsAfter(AllSteps), r.Flows);
  EXPECT_EQ(r.Flows[1][3], 0) << "and the second sends it back";
}

TEST(MaxFlow, UndirectedEdgesCarryANetFlowOneWay) {
  const PolyGraph g = MakeGraph(4, true, {{1, 2, 4}, {2, 3, 3}, {1, 3, 1}, {3, 4, 5}});
  const MaxFlowResult r = MaxFlow(g, 0, 3);
  EXPECT_EQ(r.Value, 4);
  // The edge 2-3 could carry 3 either way, but the result holds one net amount with opposite
  // signs. Together with the 1 unit over 1-3 it makes the 4 on 3-4, whose capacity is 5.
  EXPECT_EQ(r.Flows[1][2], 3);
  EXPECT_EQ(r.Flows[2][1], -3);
  EXPECT_EQ(r.Flows[2][3], 4);
  EXPECT_EQ(r.Flows[3][2], -4);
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
  for (const Case& c : cases) {
    // Not const, unlike the graphs in the other tables, so that a stale flow can be planted in it.
    PolyGraph g = MakeGraph(c.vertices, false, c.arcs);
    g.Flows[0][0] = 9;  // left over from an earlier run: the result starts afresh
    const MaxFlowResult r = MaxFlow(g, 0, c.vertices - 1);
    EXPECT_EQ(r.Value, c.value) << c.name;
    ASSERT_EQ(r.Flows.Size(), c.vertices) << c.name;
    EXPECT_EQ(r.Flows[0][0], 0) << c.name;
    // A single vertex has no second column to read. In the other cases vertex 2 is the sink or a
    // dead end, so the flow on 1 -> 2 equals the value; in "sink cut off" it stays 0 despite a
    // capacity of 5.
    if (c.vertices >= 2) {
      EXPECT_EQ(r.Flows[0][1], c.value) << c.name;
    }
    EXPECT_EQ(g.Flows[0][0], 9) << c.name << ": the graph's own flows stay";
  }
}

TEST(MaxFlow, NineLargestArcsFromTheSourceFitTheResult) {
  std::vector<Arc> arcs;
  // Eight routes run through the vertices 2 to 9, and the direct edge 1-10 makes the ninth, so
  // every other vertex is a neighbour of the source and all its edges are filled.
  for (int v = 2; v <= 9; ++v) {
    arcs.push_back({1, v, MaxWeight});
    arcs.push_back({v, 10, MaxWeight});
  }
  arcs.push_back({1, 10, MaxWeight});
  const PolyGraph g = MakeGraph(10, true, arcs);
  const MaxFlowResult r = MaxFlow(g, 0, 9);
  EXPECT_EQ(r.Value, 9 * MaxWeight);
  EXPECT_EQ(r.Cut.Capacity, std::int64_t{9} * MaxWeight);
}

TEST(MaxFlow, NothingIsComputedForTooSmallOrUnreadyGraphs) {
  PolyGraph g = MakeGraph(3, false, {{1, 3, 4}});
  // The arc 1 -> 3 alone would carry 4, so the zero results come from the cleared flag and not
  // from the shape of the graph.
  g.Ready = false;
  const MaxFlowResult r = MaxFlow(g, 0, 2);
  EXPECT_EQ(r.Value, 0);
  EXPECT_TRUE(r.Paths.empty());
  EXPECT_TRUE(r.Cut.SourceSide.empty());
  EXPECT_TRUE(r.Cut.Arcs.empty());
  // The flow matrix still has the size of the graph, so callers can index it even when nothing was
  // computed; the assertion guards the read below.
  ASSERT_EQ(r.Flows.Size(), 3);
  EXPECT_EQ(r.Flows[0][2], 0);
}

}  // namespace
