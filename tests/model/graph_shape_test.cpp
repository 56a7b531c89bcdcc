// Removing a vertex and laying a graph out, on the model alone: the matrices close up over a
// removed vertex in both kinds of graph, and the layouts keep every vertex inside the room
// given, the same for the same graph.
#include <gtest/gtest.h>

#include <cmath>

#include "model/graph_layout.h"
#include "model/poly_graph.h"
#include "model/vertex_editing.h"

namespace {

// Builds star graphs of known weights and costs, then checks vertex removal and both layouts
// against them. Vertex v sits at (10v, 20v) and its arc from vertex 0 has weight v and cost 10 +
// v, so a shifted cell shows which vertex it came from. EdgeCount is set by hand after the arcs,
// as it is again when a test adds one.
PolyGraph Star(bool undirected, int n) {
  PolyGraph g;
  g.Undirected = undirected;
  for (int v = 0; v < n; ++v) {
    g.AddVertex(10 * v, 20 * v);
  }
  g.FillMatrix(g.Weights, NoEdge);
  g.FillMatrix(g.Costs, 0);
  for (int v = 1; v < n; ++v) {
    g.SetEdge(0, v, v, 10 + v);
  }
  g.EdgeCount = n - 1;
  g.ComputeExtents();
  return g;
}

}  // namespace

TEST(GraphShape, RemovingAVertexClosesTheMatricesOverIt) {
  for (const bool undirected : {true, false}) {
    SCOPED_TRACE(undirected ? "graph" : "digraph");
    PolyGraph g = Star(undirected, 5);
    g.SetEdge(2, 4, 99, 7);
    ++g.EdgeCount;
    // Index 1 goes, so old 2, 3 and 4 become 1, 2 and 3. Five edges lose the one from 0 to 1,
    // which leaves four.
    ASSERT_TRUE(RemoveVertex(g, 1));
    ASSERT_EQ(g.VertexCount, 4);
    EXPECT_EQ(g.Weights.Size(), 4);
    EXPECT_EQ(g.Flows.Size(), 4);
    EXPECT_EQ(g.Vertices[1], (VertexRec{20, 40}));
    EXPECT_EQ(g.Weights[0][1], 2);  // 1-3, now 1-2
    EXPECT_EQ(g.Costs[0][1], 12);
    EXPECT_EQ(g.Weights[1][3], 99);  // 3-5, now 2-4
    EXPECT_EQ(g.Costs[1][3], 7);
    EXPECT_EQ(g.Weights[1][0], undirected ? 2 : NoEdge);
    EXPECT_EQ(g.EdgeCount, 4);
    // Index 4 was valid before the removal and is now just past the end.
    EXPECT_FALSE(RemoveVertex(g, 4));
    EXPECT_FALSE(RemoveVertex(g, -1));
    EXPECT_EQ(g.VertexCount, 4);
  }
  PolyGraph single = Star(true, 1);
  ASSERT_TRUE(RemoveVertex(single, 0));
  EXPECT_EQ(single.VertexCount, 0);
  EXPECT_EQ(single.EdgeCount, 0);
}

TEST(GraphShape, LayoutsKeepInsideTheRoomAndGiveOneAnswer) {
  for (int n = 0; n <= MaxVertices; ++n) {
    SCOPED_TRACE(n);
    const PolyGraph g = Star(false, n);
    const int margin = LayoutMargin(g.VertexRadius);
    for (const auto& [width, height] : {std::pair{760, 400}, std::pair{300, 300}}) {
      const std::vector<Point> circle = CircleLayout(n, width, height, g.VertexRadius);
      const std::vector<Point> force = ForceLayout(g, width, height);
      // The sizes are asserted before the loop indexes both layouts by vertex.
      ASSERT_EQ(static_cast<int>(circle.size()), n);
      ASSERT_EQ(static_cast<int>(force.size()), n);
      // A second run on the same input must give identical points, so the layout may not depend on
      // changing random state.
      EXPECT_EQ(ForceLayout(g, width, height), force);
      for (int v = 0; v < n; ++v) {
        for (const Point p : {circle[v], force[v]}) {
          EXPECT_GE(p.x, margin);
          EXPECT_GE(p.y, margin);
          EXPECT_LE(p.x, width - margin);
          EXPECT_LE(p.y, height - margin);
        }
      }
      if (n == 1) {
        EXPECT_EQ(circle[0], (Point{width / 2, height / 2}));
      }
    }
  }
}
