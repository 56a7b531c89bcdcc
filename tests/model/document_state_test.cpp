// The state a step of the undo history keeps of a graph: putting it back restores everything a
// .tgr file holds and what the window shows of the document, and leaves the view, the
// selection, the flows and the drawing resources alone.
#include <gtest/gtest.h>

#include "model/document_state.h"
#include "model/graph_state.h"
#include "model/poly_graph.h"
#include "model/tgr_format.h"

namespace {

TEST(DocumentState, PutsBackEveryFieldOfTheDocumentAndNothingElse) {
  const PolyGraph original = BusyGraph();
  const DocumentState state = original.State();

  PolyGraph g = original;
  // Every field of the document changes...
  g.Undirected = true;
  g.Vertices[1].X = 999;
  g.Vertices[3].Y = 7;
  g.Weights[0][1] = 3;
  g.Weights[1][0] = 3;
  g.Costs[2][3] = 8;
  g.HasCosts = false;
  g.EdgeCount = 9;
  g.Ready = false;
  g.PictureWidth = 5;
  g.PictureHeight = 6;
  ASSERT_FALSE(g.State() == state);
  // ...and so does what belongs to the window and the algorithms, which stays.
  const auto changeTheRest = [](PolyGraph& graph) {
    graph.DisplayMode = FlowView;
    graph.Editing = false;
    graph.SelFirst = 0;
    graph.SelSecond = -1;
    graph.Flows[0][1] = 42;
    graph.VertexFont.Size = 20;
  };
  changeTheRest(g);
  PolyGraph expected = original;
  changeTheRest(expected);

  g.RestoreState(state);
  EXPECT_TRUE(SameGraph(g, expected));
  EXPECT_TRUE(g.State() == state);
  EXPECT_EQ(FormatTgr(g), FormatTgr(original));
}

TEST(DocumentState, AStateOfAnotherSizeGivesMatricesOfItsSize) {
  const PolyGraph original = BusyGraph();
  PolyGraph g;
  g.AddVertex(10, 10);
  g.AddVertex(20, 20);
  g.RestoreState(original.State());
  // The sizes first: a matrix of another size would be read past its end below.
  ASSERT_EQ(g.VertexCount, 4);
  ASSERT_EQ(g.Weights.Size(), 4);
  ASSERT_EQ(g.Costs.Size(), 4);
  ASSERT_EQ(g.Flows.Size(), 4) << "the flows keep the graph's size";
  EXPECT_EQ(FormatTgr(g), FormatTgr(original));
}

}  // namespace
