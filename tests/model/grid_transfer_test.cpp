// Writing a matrix of the graph into a string grid and reading it back.
#include <gtest/gtest.h>

#include <optional>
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
  // A flow cell holding NoEdge must also show as "0" rather than as the number behind the
  // constant.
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
    // Starts larger than needed, so the 4 by 4 size checked below proves that FillGrid shrinks the
    // grid: three vertices and one header line each way.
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

// What a cell reads as, and whether "Применить" refuses it first: a capacity above the largest
// weight is refused, any other text that is no number is no arc; a cost is refused unless it is
// a number the graph holds or empty, which is cost 0.
TEST(GridTransfer, CellTextsReadAsWeightsOrAsNoEdge) {
  struct Case {
    std::string Text;
    std::int32_t Weight;  // stored in the weights view
    std::int32_t Cost;    // stored in the cost view on an arc
    bool WeightRefused;
    bool CostRefused;
  };
  const std::vector<Case> cases = {
      {"7", 7, 7, false, false},
      {"007", 7, 7, false, false},
      {"0", NoEdge, 0, false, false},
      {"", NoEdge, 0, false, false},
      {"-3", NoEdge, 0, false, true},
      {"+3", NoEdge, 0, false, true},
      {" 5", NoEdge, 0, false, true},
      {"5 ", NoEdge, 0, false, true},
      {"5.0", NoEdge, 0, false, true},
      {"abc", NoEdge, 0, false, true},
      {"214748363", MaxWeight, MaxWeight, false, false},
      // Above the largest weight: the graph cannot hold it.
      {"214748364", NoEdge, 0, true, true},
      {"1000000000", NoEdge, 0, true, true},
      {"2147483647", NoEdge, 0, true, true},
      // Too many digits for 32 bits.
      {"2147483648", NoEdge, 0, true, true},
      {"99999999999999999999", NoEdge, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.Text + "\"");
    PolyGraph g = MakeGraph(2, false);
    TableGrid grid(3, 3);
    grid.SetCell(2, 1, c.Text);
    const std::optional<RefusedCell> weightRefused = FirstRefusedCell(g, grid);
    EXPECT_EQ(weightRefused.has_value(), c.WeightRefused);
    if (weightRefused) {
      EXPECT_EQ(weightRefused->Row, 0);
      EXPECT_EQ(weightRefused->Col, 1);
      EXPECT_EQ(weightRefused->Text, c.Text);
      EXPECT_FALSE(weightRefused->Cost);
    }
    g.ReadGrid(grid);
    EXPECT_EQ(g.Weights[0][1], c.Weight);

    PolyGraph costs = MakeGraph(2, false);
    costs.Weights[0][1] = 5;
    costs.Costs[0][1] = 9;
    costs.DisplayMode = CostView;
    const std::optional<RefusedCell> costRefused = FirstRefusedCell(costs, grid);
    EXPECT_EQ(costRefused.has_value(), c.CostRefused);
    if (costRefused) {
      EXPECT_TRUE(costRefused->Cost);
    }
    costs.ReadGrid(grid);
    EXPECT_EQ(costs.Costs[0][1], c.Cost);
    EXPECT_EQ(costs.Weights[0][1], 5);
    // A cost cell without an arc is never read, so never refused.
    PolyGraph noArc = MakeGraph(2, false);
    noArc.DisplayMode = CostView;
    EXPECT_FALSE(FirstRefusedCell(noArc, grid).has_value());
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
    // An undirected graph's edge given below the diagonal only is taken for both sides, as a
    // graph file's would be.
    EXPECT_EQ(g.EdgeCount, undirected ? 2 : 3);
    EXPECT_EQ(g.Weights[0][1], 7);
    EXPECT_EQ(g.Weights[1][0], 7);
    EXPECT_EQ(g.Weights[2][0], 2);
    EXPECT_EQ(g.Weights[0][2], undirected ? 2 : NoEdge);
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
  // The count comes from the weights, so the arc whose cost was typed as "0" still counts.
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
    // Both typed 9s are ignored, yet the count becomes 1: ReadGrid recounts the arcs from the
    // weights even when it stores nothing.
    EXPECT_EQ(g.Weights[0][1], 4);
    EXPECT_EQ(g.Weights[1][0], NoEdge);
    EXPECT_EQ(g.Costs[0][1], 2);
    EXPECT_EQ(g.EdgeCount, 1);
    EXPECT_EQ(g.HasCosts, mode == CostFlowView);
  }
}

TEST(GridTransfer, AWeightAboveTheLargestIsRefusedAndNeverAnArc) {
  for (const bool undirected : {false, true}) {
    SCOPED_TRACE(undirected);
    PolyGraph g = MakeGraph(3, undirected);
    TableGrid grid(4, 4);
    grid.SetCell(2, 1, "214748363");  // MaxWeight: an arc
    grid.SetCell(1, 2, "214748363");
    grid.SetCell(3, 1, "999999999");  // refused; read all the same, no arc
    grid.SetCell(1, 3, "999999999");
    const std::optional<RefusedCell> refused = FirstRefusedCell(g, grid);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->Row, 0);
    EXPECT_EQ(refused->Col, 2);
    EXPECT_EQ(refused->Text, "999999999");
    g.ReadGrid(grid);
    EXPECT_EQ(g.Weights[0][2], NoEdge);
    EXPECT_FALSE(g.IsArc(2, 0));
    EXPECT_EQ(g.EdgeCount, undirected ? 1 : 2);
  }
}

// The diagonal is never an arc, whatever its cells hold.
TEST(GridTransfer, TheDiagonalIsNeverRead) {
  PolyGraph g = MakeGraph(2, false);
  TableGrid grid(3, 3);
  grid.SetCell(1, 1, "9");
  grid.SetCell(2, 2, "99999999999");
  EXPECT_FALSE(FirstRefusedCell(g, grid).has_value());
  g.ReadGrid(grid);
  EXPECT_EQ(g.Weights[0][0], NoEdge);
  EXPECT_EQ(g.Weights[1][1], NoEdge);
  EXPECT_EQ(g.EdgeCount, 0);
}

TEST(GridTransfer, ReadGridTakesTheVertexCountFromTheLargerSide) {
  PolyGraph g = MakeGraph(2, false);
  // Less the headers, the sides give 2 and 3, and the larger makes three vertices. The third
  // column does not exist in the grid, so its cells read as NoEdge.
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
  // Thirteen data columns are cut to ten vertices. Column 10 is the last one read and lands in
  // Weights[0][9]; the 9 in column 12 is dropped.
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
  // One vertex is left, so index 1 is out of range. The second selection was 0, still a valid
  // index, but it is cleared along with the first.
  EXPECT_EQ(g.SelFirst, -1);
  EXPECT_EQ(g.SelSecond, -1);
}

}  // namespace
