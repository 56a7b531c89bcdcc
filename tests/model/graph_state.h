// Comparing the whole state of two graphs, field by field, naming the first that differs.
#pragma once

#include <gtest/gtest.h>

#include "model/poly_graph.h"

// Compares two graphs field by field and builds a filled graph for tests that need to see whether
// anything moved. Comparison stops at the first difference and reports that field's name, which
// the macro takes from its argument. A field added to PolyGraph goes unnoticed by these
// comparisons until it is listed here too.
inline testing::AssertionResult SameGraph(const PolyGraph& a, const PolyGraph& b) {
#define DUGOMER_SAME_FIELD(field)                            \
  if (!(a.field == b.field)) {                               \
    return testing::AssertionFailure() << #field " differs"; \
  }
  DUGOMER_SAME_FIELD(Vertices)
  DUGOMER_SAME_FIELD(Weights)
  DUGOMER_SAME_FIELD(Flows)
  DUGOMER_SAME_FIELD(Costs)
  DUGOMER_SAME_FIELD(VertexRadius)
  DUGOMER_SAME_FIELD(ImageWidth)
  DUGOMER_SAME_FIELD(ImageHeight)
  DUGOMER_SAME_FIELD(VertexCount)
  DUGOMER_SAME_FIELD(EdgeCount)
  DUGOMER_SAME_FIELD(SelFirst)
  DUGOMER_SAME_FIELD(SelSecond)
  DUGOMER_SAME_FIELD(Undirected)
  DUGOMER_SAME_FIELD(Editing)
  DUGOMER_SAME_FIELD(DisplayMode)
  DUGOMER_SAME_FIELD(Ready)
  DUGOMER_SAME_FIELD(HasCosts)
  DUGOMER_SAME_FIELD(PictureWidth)
  DUGOMER_SAME_FIELD(PictureHeight)
  DUGOMER_SAME_FIELD(VertexFont)
  DUGOMER_SAME_FIELD(LabelFont)
  DUGOMER_SAME_FIELD(BackColor)
  DUGOMER_SAME_FIELD(FrameColor)
#undef DUGOMER_SAME_FIELD
  return testing::AssertionSuccess();
}

// A graph with something in every field a load must leave alone.
inline PolyGraph BusyGraph() {
  PolyGraph g;
  g.Undirected = false;
  // Gives (30, 60), (70, 50), (110, 40) and (150, 30). The vertices come first because the matrix
  // cells written below exist only once the graph has its size.
  for (int v = 0; v < 4; ++v) {
    g.AddVertex(30 + 40 * v, 60 - 10 * v);
  }
  g.ComputeExtents();
  g.FillMatrix(g.Weights, NoEdge);
  g.SetEdge(0, 1, 9, 2);
  g.SetEdge(2, 3, 4, 0);
  g.FillMatrix(g.Flows, 1);
  g.HasCosts = true;
  // Matches the two arcs set above.
  g.EdgeCount = 2;
  g.DisplayMode = CostView;
  g.Editing = true;
  g.SelFirst = 2;
  g.SelSecond = 3;
  g.VertexFont.Size = 13;
  g.LabelFont.Size = 13;
  return g;
}
