// Writing a matrix of the graph into a string grid and reading it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/grid.h"
#include "model/poly_graph.h"
#include "tests/support/table_grid.h"

namespace {

PolyGraph MakeGraph(int n, bool undirected) {
  PolyGraph g;
  for (int i = 0; i < n; ++i) {
    g.AddVertex(40 + 50 * i, 50);
  }
  g.ComputeExtents();
  g.FillMatrix(g.Weights, NoEdge);
  g.Undirected = undirected;
  return g;
}

TEST(GridTransfer, FillGridShowsTheMatrixOfTheViewWithNoEdgeAsZero) {
  PolyGraph g = MakeGraph(3, false);
  g.Weights[0][1] = 4;
  g.Weights[1][2] = 9;
  g.Costs[0][1] = 7;
  g.Costs[1][2] = 0;
  g.Costs[2][0] = 55;  // no arc there: the cost view shows 0
  g.Flows[0][1] = 3;
  g.Flows[1][0] = -3;
  g.Flows[2][2] = NoEdge;

  struct Case {
    std::uint8_t Mode;
    std::vector<std::vector<std::string>> Expected;  // rows of data cells
  };
  const std::vector<Case> cases = {
      {WeightsView, {{"0", "4", "0"}, {"0", "0", "9"}, {"0", "0", "0"}}},
      {CostView, {{"0", "7", "0"}, {"0", "0", "0"}, {"0", "0", "0"}}},
      {FlowView, {{"0", "3", "0"}, {"-3", "0", "0"}, {"0", "0", "0"}}},
      {CostFlowView, {{"0", "3", "0"}, {"-3", "0", "0"}, {"0", "0", "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Mode));
    g.DisplayMode = c.Mode;
    TableGrid grid(11, 11);
    g.FillGrid(grid);
    ASSERT_EQ(grid.ColCount(), 4);
    ASSERT_EQ(grid.RowCount(), 4);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(grid.Cell(j + 1, i + 1), c.Expected[i][j]) << "row " << i << " col " << j;
      }
    }
  }
}

TEST(GridTransfer, AnEmptyGraphLeavesTheHeaderCornerAlone) {
  PolyGraph g;
  TableGrid grid(11, 11);
  g.FillGrid(grid);
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.RowCount(), 1);

  PolyGraph two = MakeGraph(2, true);
  two.FillGrid(grid);
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cell(2, 1), "0");
}

TEST(GridTransfer, CellTextsReadAsWeightsOrAsNoEdge) {
  struct Case {
    std::string Text;
    std::int32_t Weight;  // stored in the weights view
    std::int32_t Cost;    // stored in the cost view on an arc
  };
  const std::vector<Case> cases = {
      {"7", 7, 7},
      {"007", 7, 7},
      {"0", NoEdge, 0},
      {"", NoEdge, NoEdge},
      {"-3", NoEdge, NoEdge},
      {"+3", NoEdge, NoEdge},
      {" 5", NoEdge, NoEdge},
      {"5 ", NoEdge, NoEdge},
      {"5.0", NoEdge, NoEdge},
      {"abc", NoEdge, NoEdge},
      {"214748363", MaxWeight, MaxWeight},
      // Above the largest weight but inside 32 bits: kept as typed, the model treats it as missing.
      {"214748365", 214748365, 214748365},
      {"2147483647", 2147483647, 2147483647},
      // Too many digits for 32 bits.
      {"2147483648", NoEdge, NoEdge},
      {"99999999999999999999", NoEdge, NoEdge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.Text + "\"");
    PolyGraph g = MakeGraph(2, false);
    TableGrid grid(3, 3);
    grid.SetCell(2, 1, c.Text);
    g.ReadGrid(grid);
    EXPECT_EQ(g.Weights[0][1], c.Weight);

    PolyGraph costs = MakeGraph(2, false);
    costs.Weights[0][1] = 5;
    costs.DisplayMode = CostView;
    costs.ReadGrid(grid);
    EXPECT_EQ(costs.Costs[0][1], c.Cost);
    EXPECT_EQ(costs.Weights[0][1], 5);
  }
}

TEST(GridTransfer, EdgeCountCountsOneTriangleOfAnUndirectedGraph) {
  for (const bool undirected : {true, false}) {
    SCOPED_TRACE(undirected ? "undirected" : "digraph");
    PolyGraph g = MakeGraph(3, undirected);
    TableGrid grid(4, 4);
    // A symmetric pair and one cell below the diagonal.
    grid.SetCell(2, 1, "7");
    grid.SetCell(1, 2, "7");
    grid.SetCell(1, 3, "2");
    g.ReadGrid(grid);
    EXPECT_EQ(g.EdgeCount, undirected ? 1 : 3);
    EXPECT_EQ(g.Weights[0][1], 7);
    EXPECT_EQ(g.Weights[1][0], 7);
    EXPECT_EQ(g.Weights[2][0], 2);
    EXPECT_EQ(g.Weights[0][2], NoEdge);
  }
}

TEST(GridTransfer, TheCostViewStoresOnlyOnArcsAndCountsTheArcs) {
  PolyGraph g = MakeGraph(3, false);
  g.Weights[0][1] = 4;
  g.Weights[1][2] = 6;
  g.Costs[2][0] = 99;  // no arc: untouched by the read
  g.DisplayMode = CostView;
  TableGrid grid(4, 4);
  g.FillGrid(grid);
  grid.SetCell(2, 1, "3");
  grid.SetCell(3, 2, "0");
  grid.SetCell(1, 3, "8");  // a cell without an arc
  g.ReadGrid(grid);
  EXPECT_EQ(g.Costs[0][1], 3);
  EXPECT_EQ(g.Costs[1][2], 0);
  EXPECT_EQ(g.Costs[2][0], 99);
  EXPECT_EQ(g.Weights[2][0], NoEdge);
  EXPECT_EQ(g.EdgeCount, 2);
  EXPECT_TRUE(g.HasCosts);
}

TEST(GridTransfer, TheFlowViewsStoreNothing) {
  for (const std::uint8_t mode : {FlowView, CostFlowView}) {
    SCOPED_TRACE(static_cast<int>(mode));
    PolyGraph g = MakeGraph(2, false);
    g.Weights[0][1] = 4;
    g.Costs[0][1] = 2;
    g.DisplayMode = mode;
    TableGrid grid(3, 3);
    grid.SetCell(2, 1, "9");
    grid.SetCell(1, 2, "9");
    g.ReadGrid(grid);
    EXPECT_EQ(g.Weights[0][1], 4);
    EXPECT_EQ(g.Weights[1][0], NoEdge);
    EXPECT_EQ(g.Costs[0][1], 2);
    EXPECT_EQ(g.EdgeCount, 1);
    EXPECT_EQ(g.HasCosts, mode == CostFlowView);
  }
}

TEST(GridTransfer, AWeightAboveTheLargestIsStoredButCountsAsNoArc) {
  for (const bool undirected : {false, true}) {
    SCOPED_TRACE(undirected);
    PolyGraph g = MakeGraph(3, undirected);
    TableGrid grid(4, 4);
    grid.SetCell(2, 1, "214748363");  // MaxWeight: an arc
    grid.SetCell(1, 2, "214748363");
    grid.SetCell(3, 1, "999999999");  // kept as read, and no arc
    grid.SetCell(1, 3, "999999999");
    g.ReadGrid(grid);
    EXPECT_EQ(g.Weights[0][2], 999999999);
    EXPECT_FALSE(g.IsArc(2, 0));
    EXPECT_EQ(g.EdgeCount, undirected ? 1 : 2);
  }
}

TEST(GridTransfer, ReadGridTakesTheVertexCountFromTheLargerSide) {
  PolyGraph g = MakeGraph(2, false);
  TableGrid grid(3, 4);  // two columns, three rows of data
  grid.SetCell(1, 3, "5");
  g.ReadGrid(grid);
  EXPECT_EQ(g.VertexCount, 3);
  EXPECT_EQ(g.Weights[2][0], 5);
  EXPECT_EQ(g.Weights[0][2], NoEdge);
  EXPECT_EQ(g.EdgeCount, 1);
}

TEST(GridTransfer, AGridLargerThanTenVerticesReadsOnlyTenAndDropsAStaleSelection) {
  PolyGraph g = MakeGraph(2, false);
  g.SelFirst = 1;
  g.SelSecond = 0;
  TableGrid grid(14, 14);
  grid.SetCell(10, 1, "7");  // vertex 1 to vertex 10
  grid.SetCell(12, 1, "9");  // a thirteenth column is no vertex
  g.ReadGrid(grid);
  EXPECT_EQ(g.VertexCount, 10);
  EXPECT_EQ(g.Weights.Size(), 10);
  EXPECT_EQ(g.Weights[0][9], 7);
  EXPECT_EQ(g.SelFirst, 1);

  TableGrid small(2, 2);
  g.ReadGrid(small);
  EXPECT_EQ(g.VertexCount, 1);
  EXPECT_EQ(g.SelFirst, -1);
  EXPECT_EQ(g.SelSecond, -1);
}

}  // namespace
