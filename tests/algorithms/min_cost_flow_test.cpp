// Minimum-cost flow by successive cheapest paths in the residual network: the flow, its exact
// cost, and each path sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "algorithm_graphs.h"
#include "algorithms/min_cost_flow.h"
#include "model/graph_state.h"

namespace {

// Arcs 1 -> 2 (capacity 2, cost 1), 2 -> 4 (2, 1), 1 -> 3 (2, 2), 3 -> 4 (2, 2).
const std::vector<Arc> Diamond = {{1, 2, 2, 1}, {2, 4, 2, 1}, {1, 3, 2, 2}, {3, 4, 2, 2}};
// All of capacity 1 and cost 1; the second unit must take flow back from 2 -> 4.
const std::vector<Arc> Reroute = {{1, 2, 1, 1}, {2, 4, 1, 1}, {4, 6, 1, 1}, {1, 3, 1, 1},
                                  {3, 4, 1, 1}, {2, 5, 1, 1}, {5, 6, 1, 1}};
// A flow of 7 exists at cost 48; sending only forward along what is left stops at 5 units.
const std::vector<Arc> Crossed = {{1, 2, 4, 2}, {1, 3, 4, 4}, {2, 3, 3, 1},
                                  {2, 4, 3, 5}, {3, 4, 4, 3}, {4, 1, 4, 4}};

TEST(MinCostFlow, SendsTheRequiredAmountAlongTheCheapestPaths) {
  struct Case {
    std::int64_t amount;
    std::int64_t cost;
    std::int32_t flowUpper;  // on 1 -> 2 and 2 -> 4
    std::int32_t flowLower;  // on 1 -> 3 and 3 -> 4
  };
  const Case cases[] = {{1, 2, 1, 0}, {2, 4, 2, 0}, {3, 8, 2, 1}, {4, 12, 2, 2}};
  const PolyGraph g = MakeGraph(4, false, Diamond);
  for (const Case& c : cases) {
    const MinCostFlowResult r = MinCostFlow(g, 0, 3, c.amount);
    EXPECT_TRUE(r.Complete) << c.amount;
    EXPECT_EQ(r.Sent, c.amount);
    EXPECT_EQ(r.Cost, c.cost) << c.amount;
    EXPECT_EQ(r.Flows[0][1], c.flowUpper) << c.amount;
    EXPECT_EQ(r.Flows[1][3], c.flowUpper) << c.amount;
    EXPECT_EQ(r.Flows[0][2], c.flowLower) << c.amount;
    EXPECT_EQ(r.Flows[2][3], c.flowLower) << c.amount;
    EXPECT_EQ(r.Flows[1][0], 0) << "no mirrored entries";
  }
}

// The worked examples, path by path: the vertices numbered from 1, the cost of a unit, the
// amount sent, and the amount and cost so far.
TEST(MinCostFlow, ProtocolOfTheWorkedExamples) {
  struct Path {
    std::vector<int> vertices;
    std::int64_t unitCost;
    std::int64_t amount;
    std::int64_t totalAmount;
    std::int64_t totalCost;
  };
  struct Case {
    const char* name;
    int vertices;
    const std::vector<Arc>* arcs;
    std::int64_t required;
    std::vector<Path> paths;
  };
  const Case cases[] = {
      {"diamond, 3 of 4", 4, &Diamond, 3, {{{1, 2, 4}, 2, 2, 2, 4}, {{1, 3, 4}, 4, 1, 3, 8}}},
      // 3 -> 2 takes back flow from 2 -> 3 at minus its cost.
      {"crossed, 7",
       4,
       &Crossed,
       7,
       {{{1, 2, 3, 4}, 6, 3, 3, 18},
        {{1, 2, 4}, 7, 1, 4, 25},
        {{1, 3, 4}, 7, 1, 5, 32},
        {{1, 3, 2, 4}, 8, 2, 7, 48}}},
      {"rerouted", 6, &Reroute, 2, {{{1, 2, 4, 6}, 3, 1, 1, 3}, {{1, 3, 4, 2, 5, 6}, 3, 1, 2, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PolyGraph g = MakeGraph(c.vertices, false, *c.arcs);
    const MinCostFlowResult r = MinCostFlow(g, 0, c.vertices - 1, c.required);
    EXPECT_TRUE(r.Complete);
    ASSERT_EQ(r.Paths.size(), c.paths.size());
    for (std::size_t k = 0; k < c.paths.size(); ++k) {
      SCOPED_TRACE("path " + std::to_string(k + 1));
      EXPECT_EQ(Shown(r.Paths[k].Path), c.paths[k].vertices);
      EXPECT_EQ(r.Paths[k].UnitCost, c.paths[k].unitCost);
      EXPECT_EQ(r.Paths[k].Amount, c.paths[k].amount);
      EXPECT_EQ(r.Paths[k].TotalAmount, c.paths[k].totalAmount);
      EXPECT_EQ(r.Paths[k].TotalCost, c.paths[k].totalCost);
    }
    EXPECT_EQ(r.Sent, c.paths.back().totalAmount);
    EXPECT_EQ(r.Cost, c.paths.back().totalCost);
  }
}

TEST(MinCostFlow, TakesFlowBackToReachTheRequiredAmount) {
  const PolyGraph g = MakeGraph(6, false, Reroute);
  const MinCostFlowResult r = MinCostFlow(g, 0, 5, 2);
  EXPECT_TRUE(r.Complete);
  EXPECT_EQ(r.Cost, 6);
  const std::vector<std::pair<int, int>> carrying = {{1, 2}, {4, 6}, {1, 3},
                                                     {3, 4}, {2, 5}, {5, 6}};
  for (const auto& [u, v] : carrying) {
    EXPECT_EQ(r.Flows[u - 1][v - 1], 1) << u << " -> " << v;
  }
  EXPECT_EQ(r.Flows[1][3], 0) << "2 -> 4 carries what was sent and then taken back";
  EXPECT_EQ(r.Flows[3][1], 0);

  // Flow 7 through the crossed network, each arc within its capacity.
  const PolyGraph crossed = MakeGraph(4, false, Crossed);
  const MinCostFlowResult c = MinCostFlow(crossed, 0, 3, 7);
  EXPECT_TRUE(c.Complete);
  EXPECT_EQ(c.Cost, 48);
  EXPECT_EQ(c.Flows[0][1], 4);
  EXPECT_EQ(c.Flows[0][2], 3);
  EXPECT_EQ(c.Flows[1][2], 1);
  EXPECT_EQ(c.Flows[1][3], 3);
  EXPECT_EQ(c.Flows[2][3], 4);
  EXPECT_EQ(c.Flows[3][0], 0);
}

TEST(MinCostFlow, ReplaysTheFlowPathByPath) {
  const PolyGraph g = MakeGraph(4, false, Crossed);
  const MinCostFlowResult r = MinCostFlow(g, 0, 3, 7);
  ASSERT_EQ(r.Paths.size(), 4u);
  ContMatrix none;
  none.Resize(4);
  EXPECT_EQ(r.FlowsAfter(0), none);
  EXPECT_EQ(r.FlowsAfter(1)[1][2], 3) << "the first path fills 2 -> 3";
  EXPECT_EQ(r.FlowsAfter(3)[1][2], 3);
  EXPECT_EQ(r.FlowsAfter(4)[1][2], 1) << "the last takes two units back";
  EXPECT_EQ(r.FlowsAfter(4)[2][1], 0) << "never negative";
  EXPECT_EQ(r.FlowsAfter(4), r.Flows);
  EXPECT_EQ(r.FlowsAfter(AllSteps), r.Flows);
}

TEST(MinCostFlow, LeavesTheGraphAsItIs) {
  const PolyGraph g = MakeGraph(4, false, Crossed);
  const PolyGraph before = g;
  const MinCostFlowResult r = MinCostFlow(g, 0, 3, 7);
  ASSERT_TRUE(r.Complete);
  EXPECT_TRUE(SameGraph(g, before));
}

TEST(MinCostFlow, SendsTheMaximumFlowWhenMoreIsRequired) {
  struct Case {
    const char* name;
    std::vector<Arc> arcs;
    std::int64_t amount;
    bool complete;
    std::int64_t sent;
    std::int64_t cost;
  };
  const Case cases[] = {
      {"no path at all", {{1, 2, 5, 1}}, 1, false, 0, 0},
      // A direct arc 1 -> 3 whose capacity is used up must not be read as the path.
      {"used-up direct arc", {{1, 3, 1, 4}}, 2, false, 1, 4},
      // Free arcs are a path of cost 0, not a missing one.
      {"cost zero", {{1, 2, 3, 0}, {2, 3, 3, 0}}, 3, true, 3, 0},
      {"more than the maximum", {{1, 2, 3, 2}, {2, 3, 5, 1}}, 10, false, 3, 9},
      {"nothing required", {{1, 3, 3, 2}}, 0, true, 0, 0},
      // A cost no cell may hold leaves its arc out; the other way is dearer but legal.
      {"illegal cost", {{1, 3, 4, NoEdge}, {1, 2, 4, 1}, {2, 3, 4, 1}}, 4, true, 4, 8},
      // Two costs of MaxWeight add up beyond NoEdge and are still a path.
      {"dear path",
       {{1, 2, 2, MaxWeight}, {2, 3, 2, MaxWeight}},
       2,
       true,
       2,
       std::int64_t{4} * MaxWeight},
  };
  for (const Case& c : cases) {
    const PolyGraph g = MakeGraph(3, false, c.arcs);
    const MinCostFlowResult r = MinCostFlow(g, 0, 2, c.amount);
    EXPECT_EQ(r.Complete, c.complete) << c.name;
    EXPECT_EQ(r.Required, c.amount) << c.name;
    EXPECT_EQ(r.Sent, c.sent) << c.name;
    EXPECT_EQ(r.Cost, c.cost) << c.name;
  }
}

TEST(MinCostFlow, UndirectedEdgesCarryFlowOneWayOnly) {
  // Free edges around a square: flow may run either way round without costing more.
  const PolyGraph g =
      MakeGraph(4, true, {{1, 2, 3, 0}, {2, 4, 3, 0}, {1, 3, 3, 0}, {3, 4, 3, 0}, {2, 3, 2, 0}});
  const MinCostFlowResult r = MinCostFlow(g, 0, 3, 6);
  EXPECT_TRUE(r.Complete);
  for (int u = 0; u < 4; ++u) {
    for (int v = 0; v < 4; ++v) {
      EXPECT_GE(r.Flows[u][v], 0);
      EXPECT_FALSE(r.Flows[u][v] > 0 && r.Flows[v][u] > 0) << u + 1 << " and " << v + 1;
    }
  }
}

TEST(MinCostFlow, GivesTheExactCostBeyondThirtyTwoBits) {
  const PolyGraph g = MakeGraph(3, false, {{1, 2, MaxWeight, MaxWeight - 1}, {2, 3, MaxWeight, 1}});
  const MinCostFlowResult r = MinCostFlow(g, 0, 2, MaxWeight);
  EXPECT_TRUE(r.Complete);
  EXPECT_EQ(r.Cost, std::int64_t{MaxWeight} * MaxWeight);
  EXPECT_GT(r.Cost, std::numeric_limits<std::int32_t>::max());
}

TEST(MinCostFlow, RefusesGraphsTooSmallOrNotReady) {
  const PolyGraph one = MakeGraph(1, false, {});
  const MinCostFlowResult single = MinCostFlow(one, 0, 0, 4);
  EXPECT_FALSE(single.Complete);
  EXPECT_EQ(single.Cost, 0);
  EXPECT_EQ(single.Flows.Size(), 1);

  PolyGraph g = MakeGraph(4, false, Diamond);
  g.Ready = false;
  const MinCostFlowResult r = MinCostFlow(g, 0, 3, 4);
  EXPECT_FALSE(r.Complete);
  EXPECT_EQ(r.Cost, 0);
  EXPECT_TRUE(r.Paths.empty());
}

}  // namespace
