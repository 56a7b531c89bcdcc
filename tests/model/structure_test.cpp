// The structural operations of a graph.
#include <gtest/gtest.h>

#include "model/poly_graph.h"

namespace {

// Checks how PolyGraph's vertices, matrices, orientation and picture size respond to its editing
// calls. Tests that need a prepared graph take it from the helper here, which adds the vertices,
// then calls ComputeExtents, which sets Ready, and then fills Weights with NoEdge. The fill has to
// come last because AddVertex gives new cells 0. Several tests then write matrix cells directly,
// to set up states that SetEdge would not produce.
PolyGraph MakeGraph(int n, bool undirected) {
  PolyGraph g;
  g.Undirected = undirected;
  for (int i = 0; i < n; ++i) {
    g.AddVertex(40 + 50 * i, 50);
  }
  g.ComputeExtents();
  g.FillMatrix(g.Weights, NoEdge);
  return g;
}

TEST(Structure, CreateStartsEmpty) {
  PolyGraph g;
  EXPECT_EQ(g.VertexCount, 0);
  EXPECT_FALSE(g.Ready);
  EXPECT_FALSE(g.Undirected);
  EXPECT_EQ(g.DisplayMode, WeightsView);
  EXPECT_EQ(g.SelFirst, -1);
  EXPECT_EQ(g.SelSecond, -1);
  // This size holds only until ComputeExtents runs, which gives even an empty graph 31 by 31.
  EXPECT_EQ(g.PictureWidth, 120);
  EXPECT_EQ(g.PictureHeight, 100);
  EXPECT_EQ(g.BackColor, 0xFFFFFFu);
  EXPECT_EQ(g.FrameColor, 0xFF0000u);
  EXPECT_EQ(g.VertexRadius, 13);
  EXPECT_TRUE(g.VertexFont.Bold);
  EXPECT_EQ(g.VertexFont.Color, 0x800000u);
  EXPECT_TRUE(g.LabelFont.Bold && g.LabelFont.Italic);
  EXPECT_EQ(g.LabelFont.Color, 0xFF0000u);
}

TEST(Structure, AddVertexGrowsMatricesWithZerosAndRefusesTheEleventh) {
  PolyGraph g = MakeGraph(2, false);
  g.Weights[0][1] = 5;
  g.Costs[0][1] = 2;
  // Set by hand so that the reset to 0 by AddVertex shows; the weights and costs already entered
  // survive the growth.
  g.EdgeCount = 1;
  ASSERT_TRUE(g.AddVertex(7, 8));
  EXPECT_EQ(g.VertexCount, 3);
  EXPECT_EQ(g.EdgeCount, 0);
  EXPECT_EQ(g.Weights[0][1], 5);
  EXPECT_EQ(g.Costs[0][1], 2);
  for (int k = 0; k < 3; ++k) {
    // New cells hold 0, not the NoEdge that MakeGraph put in the older ones.
    EXPECT_EQ(g.Weights[2][k], 0);
    EXPECT_EQ(g.Weights[k][2], 0);
    EXPECT_EQ(g.Flows[2][k], 0);
    EXPECT_EQ(g.Costs[k][2], 0);
  }
  EXPECT_EQ(g.Vertices[2].X, 7);
  EXPECT_EQ(g.Vertices[2].Y, 8);

  PolyGraph full = MakeGraph(10, true);
  const ContMatrix before = full.Weights;
  EXPECT_FALSE(full.AddVertex(1, 1));
  EXPECT_EQ(full.VertexCount, 10);
  EXPECT_EQ(full.Weights, before);
}

TEST(Structure, SetEdgeAndDeleteEdge) {
  PolyGraph u = MakeGraph(3, true);
  ASSERT_TRUE(u.SetEdge(0, 1, 5, 7));
  EXPECT_EQ(u.Weights[0][1], 5);
  EXPECT_EQ(u.Weights[1][0], 5);
  EXPECT_EQ(u.Costs[0][1], 7);
  EXPECT_EQ(u.Costs[1][0], 7);
  // The ends are given in the opposite order to SetEdge: either order clears both mirrored cells,
  // weights to NoEdge and costs to 0.
  ASSERT_TRUE(u.DeleteEdge(1, 0));
  EXPECT_EQ(u.Weights[0][1], NoEdge);
  EXPECT_EQ(u.Weights[1][0], NoEdge);
  EXPECT_EQ(u.Costs[0][1], 0);
  EXPECT_EQ(u.Costs[1][0], 0);

  PolyGraph d = MakeGraph(3, false);
  ASSERT_TRUE(d.SetEdge(0, 1, 5, 7));
  EXPECT_EQ(d.Weights[0][1], 5);
  EXPECT_EQ(d.Weights[1][0], NoEdge);
  EXPECT_EQ(d.Costs[1][0], 0);

  const ContMatrix before = d.Weights;
  // Refused are a loop, an index equal to the vertex count and a negative index.
  EXPECT_FALSE(d.SetEdge(1, 1, 3, 0));
  EXPECT_FALSE(d.SetEdge(0, 3, 3, 0));
  EXPECT_FALSE(d.SetEdge(-1, 0, 3, 0));
  EXPECT_FALSE(d.DeleteEdge(2, 2));
  EXPECT_FALSE(d.DeleteEdge(3, 0));
  EXPECT_EQ(d.Weights, before);
}

TEST(Structure, MakeDirectedKeepsTheArcFromTheLowerVertex) {
  PolyGraph g = MakeGraph(3, true);
  g.SetEdge(0, 1, 4, 0);
  g.SetEdge(1, 2, 6, 0);
  // Before the call each edge fills two mirrored cells; only the one with row < column keeps its
  // weight.
  g.MakeDirected();
  EXPECT_FALSE(g.Undirected);
  EXPECT_EQ(g.Weights[0][1], 4);
  EXPECT_EQ(g.Weights[1][2], 6);
  EXPECT_EQ(g.Weights[1][0], NoEdge);
  EXPECT_EQ(g.Weights[2][1], NoEdge);
  EXPECT_FALSE(g.IsArc(1, 0));
  EXPECT_TRUE(g.IsArc(0, 1));
}

TEST(Structure, MakeUndirectedLetsTheHigherTailWin) {
  PolyGraph both = MakeGraph(2, false);
  both.Weights[0][1] = 3;
  both.Weights[1][0] = 8;
  // Row 1 overwrites row 0, so 8 replaces 3. The .tgr reader settles such a conflict the other
  // way, keeping the cell above the diagonal.
  both.MakeUndirected();
  EXPECT_TRUE(both.Undirected);
  EXPECT_EQ(both.Weights[0][1], 8);
  EXPECT_EQ(both.Weights[1][0], 8);

  PolyGraph one = MakeGraph(2, false);
  one.Weights[0][1] = 3;
  // The higher tail wins only if it has an arc: NoEdge in [1][0] does not erase the 3, which is
  // mirrored instead.
  one.MakeUndirected();
  EXPECT_EQ(one.Weights[0][1], 3);
  EXPECT_EQ(one.Weights[1][0], 3);
}

TEST(Structure, OrientationChangesNeedTheirConditions) {
  PolyGraph d = MakeGraph(2, false);
  d.Weights[0][1] = 3;
  d.MakeDirected();
  EXPECT_FALSE(d.Undirected);
  EXPECT_EQ(d.Weights[0][1], 3);

  PolyGraph u = MakeGraph(2, true);
  u.SetEdge(0, 1, 3, 0);
  // Makes the matrix unsymmetric, so that a conversion wrongly run on an undirected graph would
  // show by changing the 3 to 9.
  u.Weights[1][0] = 9;
  u.MakeUndirected();
  EXPECT_EQ(u.Weights[1][0], 9);
  EXPECT_EQ(u.Weights[0][1], 3);

  PolyGraph notReady;
  notReady.Undirected = true;
  // Vertices alone do not make the graph ready; without ComputeExtents both conversions leave the
  // orientation as it was.
  notReady.SetVertexCount(2);
  notReady.MakeDirected();
  EXPECT_TRUE(notReady.Undirected);
  notReady.Undirected = false;
  notReady.MakeUndirected();
  EXPECT_FALSE(notReady.Undirected);
}

TEST(Structure, IsArcUsesTheLowerTriangleOfAnUndirectedWeightsView) {
  PolyGraph g = MakeGraph(3, true);
  g.SetEdge(0, 1, 2, 0);
  // In the weights view an undirected edge answers only for row > column, so a scan of all cells
  // meets it once.
  EXPECT_TRUE(g.IsArc(1, 0));
  EXPECT_FALSE(g.IsArc(0, 1));
  g.DisplayMode = CostView;
  EXPECT_TRUE(g.IsArc(1, 0));
  EXPECT_TRUE(g.IsArc(0, 1));
  EXPECT_FALSE(g.IsArc(3, 0));
  EXPECT_FALSE(g.IsArc(0, 3));
  // This cell lies below the diagonal, so its value alone decides: above MaxWeight or 0, it is no
  // arc.
  g.Weights[2][0] = MaxWeight + 1;
  EXPECT_FALSE(g.IsArc(2, 0));
  g.Weights[2][0] = 0;
  EXPECT_FALSE(g.IsArc(2, 0));
}

TEST(Structure, ReverseEdgeSwapsWeightsOfADigraphOnly) {
  PolyGraph d = MakeGraph(2, false);
  d.Weights[0][1] = 4;
  d.Costs[0][1] = 9;
  d.ReverseEdge(0, 1);
  EXPECT_EQ(d.Weights[1][0], 4);
  EXPECT_EQ(d.Weights[0][1], NoEdge);
  // Only the weights swap; the cost stays in its old cell.
  EXPECT_EQ(d.Costs[0][1], 9);
  d.ReverseEdge(0, 2);
  EXPECT_EQ(d.Weights[1][0], 4);

  PolyGraph u = MakeGraph(2, true);
  u.SetEdge(0, 1, 4, 0);
  // Unequal weights make a swap visible, since equal ones would look the same after it.
  u.Weights[1][0] = 6;
  u.ReverseEdge(0, 1);
  EXPECT_EQ(u.Weights[0][1], 4);
  EXPECT_EQ(u.Weights[1][0], 6);
}

TEST(Structure, ComputeExtents) {
  PolyGraph g;
  g.AddVertex(40, 50);
  g.AddVertex(300, 20);
  g.ComputeExtents();
  EXPECT_TRUE(g.Ready);
  // The largest coordinate plus 31: 300 + 31 = 331 and 50 + 31 = 81.
  EXPECT_EQ(g.PictureWidth, 331);
  EXPECT_EQ(g.PictureHeight, 81);
  g.AddVertex(-5, 70);
  g.ComputeExtents();
  // A negative coordinate is moved to 0 in the vertex itself; the height becomes 70 + 31 = 101.
  EXPECT_EQ(g.Vertices[2].X, 0);
  EXPECT_EQ(g.Vertices[2].Y, 70);
  EXPECT_EQ(g.PictureHeight, 101);

  PolyGraph empty;
  empty.ComputeExtents();
  EXPECT_EQ(empty.PictureWidth, 31);
  EXPECT_EQ(empty.PictureHeight, 31);

  PolyGraph huge;
  // Adding 31 to either coordinate would pass the 32-bit limit, so the size stops at INT32_MAX.
  huge.AddVertex(INT32_MAX, INT32_MAX - 5);
  huge.ComputeExtents();
  EXPECT_EQ(huge.PictureWidth, INT32_MAX);
  EXPECT_EQ(huge.PictureHeight, INT32_MAX);
}

TEST(Structure, WeightAndDigitTests) {
  // The second argument decides whether 0 counts as missing; a negative weight is missing either
  // way.
  EXPECT_TRUE(PolyGraph::IsMissingWeight(0, true));
  EXPECT_FALSE(PolyGraph::IsMissingWeight(0, false));
  EXPECT_FALSE(PolyGraph::IsMissingWeight(MaxWeight, true));
  EXPECT_FALSE(PolyGraph::IsMissingWeight(MaxWeight, false));
  EXPECT_TRUE(PolyGraph::IsMissingWeight(NoEdge, false));
  EXPECT_TRUE(PolyGraph::IsMissingWeight(-1, false));
  EXPECT_TRUE(PolyGraph::IsMissingWeight(-1, true));

  // At least one character is needed and digits only, so signs and blanks fail while leading zeros
  // pass.
  EXPECT_FALSE(IsDigitString(""));
  EXPECT_FALSE(IsDigitString("+5"));
  EXPECT_FALSE(IsDigitString("-5"));
  EXPECT_FALSE(IsDigitString(" 5"));
  EXPECT_FALSE(IsDigitString("5 "));
  EXPECT_TRUE(IsDigitString("007"));
  EXPECT_TRUE(IsDigitString("0"));
}

}  // namespace
