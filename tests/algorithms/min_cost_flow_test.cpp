// Minimum-cost flow along cheapest paths, with the exact total cost given back.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "algorithm_graphs.h"

namespace {

// Arcs 1 -> 2 (capacity 2, cost 1), 2 -> 4 (2, 1), 1 -> 3 (2, 2), 3 -> 4 (2, 2).
PolyGraph Diamond(DrawingSurface* surface) {
  PolyGraph g =
      MakeGraph(surface, 4, false, {{1, 2, 2, 1}, {2, 4, 2, 1}, {1, 3, 2, 2}, {3, 4, 2, 2}});
  g.DisplayMode = CostFlowView;
  return g;
}

TEST(MinCostFlow, SendsTheRequiredAmountAlongTheCheapestPaths) {
  struct Case {
    std::int64_t amount;
    std::int64_t cost;
    std::int32_t flowUpper;  // on 1 -> 2 and 2 -> 4
    std::int32_t flowLower;  // on 1 -> 3 and 3 -> 4
  };
  const Case cases[] = {{1, 2, 1, 0}, {2, 4, 2, 0}, {3, 8, 2, 1}, {4, 12, 2, 2}};
  BlankSurface surface;
  for (const Case& c : cases) {
    PolyGraph g = Diamond(&surface);
    std::int64_t amount = c.amount;
    EXPECT_TRUE(g.MinCostFlow(0, 3, amount)) << c.amount;
    EXPECT_EQ(amount, c.cost) << c.amount;
    EXPECT_EQ(g.Flows[0][1], c.flowUpper) << c.amount;
    EXPECT_EQ(g.Flows[1][3], c.flowUpper) << c.amount;
    EXPECT_EQ(g.Flows[0][2], c.flowLower) << c.amount;
    EXPECT_EQ(g.Flows[2][3], c.flowLower) << c.amount;
    EXPECT_EQ(g.Flows[1][0], 0) << "no mirrored entries";
  }
}

TEST(MinCostFlow, LowersCapacitiesAndClosesUsedUpArcs) {
  BlankSurface surface;
  PolyGraph g = Diamond(&surface);
  std::int64_t amount = 3;
  ASSERT_TRUE(g.MinCostFlow(0, 3, amount));
  EXPECT_EQ(g.Weights[0][1], 0);
  EXPECT_EQ(g.Costs[0][1], NoEdge);
  EXPECT_EQ(g.Weights[0][2], 1);
  EXPECT_EQ(g.Costs[0][2], 2);
}

TEST(MinCostFlow, FailsWhereOnlyReroutingCouldCarryTheAmount) {
  BlankSurface surface;
  PolyGraph g = MakeGraph(&surface, 6, false,
                          {{1, 2, 1, 1},
                           {2, 4, 1, 1},
                           {4, 6, 1, 1},
                           {1, 3, 1, 1},
                           {3, 4, 1, 1},
                           {2, 5, 1, 1},
                           {5, 6, 1, 1}});
  ASSERT_EQ(g.MaxFlow(0, 5), 2);
  g.DisplayMode = CostFlowView;
  std::int64_t amount = 2;
  EXPECT_FALSE(g.MinCostFlow(0, 5, amount));
  EXPECT_EQ(amount, 3);  // the one unit sent along 1 -> 2 -> 4 -> 6
  EXPECT_EQ(g.Flows[0][1], 1);
  EXPECT_EQ(g.Flows[1][3], 1);
  EXPECT_EQ(g.Flows[3][5], 1);
  EXPECT_EQ(g.Flows[0][2], 0);
}

TEST(MinCostFlow, StopsWhenTheSinkIsNotReached) {
  struct Case {
    const char* name;
    std::vector<Arc> arcs;
    std::int64_t amount;
    bool complete;
    std::int64_t cost;
  };
  const Case cases[] = {
      {"no path at all", {{1, 2, 5, 1}}, 1, false, 0},
      // A direct arc 1 -> 3 whose capacity is used up must not be read as the path.
      {"used-up direct arc", {{1, 3, 1, 4}}, 2, false, 4},
      // Free arcs are a path of cost 0, not a missing one.
      {"cost zero", {{1, 2, 3, 0}, {2, 3, 3, 0}}, 3, true, 0},
      {"more than the maximum", {{1, 2, 3, 2}, {2, 3, 5, 1}}, 10, false, 9},
      {"nothing required", {{1, 3, 3, 2}}, 0, true, 0},
  };
  BlankSurface surface;
  for (const Case& c : cases) {
    PolyGraph g = MakeGraph(&surface, 3, false, c.arcs);
    g.DisplayMode = CostFlowView;
    std::int64_t amount = c.amount;
    EXPECT_EQ(g.MinCostFlow(0, 2, amount), c.complete) << c.name;
    EXPECT_EQ(amount, c.cost) << c.name;
  }
}

TEST(MinCostFlow, GivesTheExactCostBeyondThirtyTwoBits) {
  BlankSurface surface;
  PolyGraph g =
      MakeGraph(&surface, 3, false, {{1, 2, MaxWeight, MaxWeight - 1}, {2, 3, MaxWeight, 1}});
  g.DisplayMode = CostFlowView;
  std::int64_t amount = MaxWeight;
  EXPECT_TRUE(g.MinCostFlow(0, 2, amount));
  EXPECT_EQ(amount, std::int64_t{MaxWeight} * MaxWeight);
  EXPECT_GT(amount, std::numeric_limits<std::int32_t>::max());
}

TEST(MinCostFlow, RefusesGraphsTooSmallOrNotReady) {
  BlankSurface surface;
  PolyGraph one = MakeGraph(&surface, 1, false, {});
  std::int64_t amount = 4;
  EXPECT_FALSE(one.MinCostFlow(0, 0, amount));
  EXPECT_EQ(amount, 0);

  PolyGraph g = Diamond(&surface);
  g.Ready = false;
  amount = 4;
  EXPECT_FALSE(g.MinCostFlow(0, 3, amount));
  EXPECT_EQ(amount, 0);
  EXPECT_EQ(g.Weights[0][1], 2);
}

}  // namespace
