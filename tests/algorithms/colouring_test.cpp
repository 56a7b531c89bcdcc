// Greedy vertex colouring: the colour numbers left in Pred and the number of colours.
#include <gtest/gtest.h>

#include <vector>

#include "algorithm_graphs.h"
#include "algorithms/vertex_palette.h"

namespace {

struct ColouringCase {
  const char* name;
  int vertices;
  bool undirected;
  std::vector<Arc> arcs;
  int colours;
  std::vector<int> colour;  // per vertex
};

std::vector<Arc> Complete(int n) {
  std::vector<Arc> arcs;
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      arcs.push_back({i, j, 1});
    }
  }
  return arcs;
}

TEST(ColourVertices, ColoursTheWorkedExamples) {
  const ColouringCase cases[] = {
      {"no arcs", 4, true, {}, 1, {0, 0, 0, 0}},
      {"single edge", 3, true, {{1, 2, 5}}, 2, {0, 1, 0}},
      {"triangle", 3, true, {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}}, 3, {0, 1, 2}},
      {"square", 4, true, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 1, 1}}, 2, {0, 1, 0, 1}},
      {"complete ten", 10, true, Complete(10), 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      // An arc in either direction joins two vertices.
      {"digraph 2 -> 1", 2, false, {{2, 1, 1}}, 2, {0, 1}},
      {"digraph 3 -> 1, 3 -> 2", 3, false, {{3, 1, 1}, {3, 2, 1}}, 2, {0, 0, 1}},
      {"directed triangle", 3, false, {{2, 1, 1}, {3, 2, 1}, {1, 3, 1}}, 3, {0, 1, 2}},
      // The pair 1-2 overlaps most (both see 3); 4 hangs off 3 alone.
      {"overlap wins", 4, true, {{1, 2, 1}, {1, 3, 1}, {2, 3, 1}, {3, 4, 1}}, 3, {0, 1, 2, 0}},
      // A weight above MaxWeight is no arc.
      {"weight above MaxWeight", 2, true, {{1, 2, NoEdge + 1}}, 1, {0, 0}},
  };
  BlankSurface surface;
  for (const ColouringCase& c : cases) {
    PolyGraph g = MakeGraph(&surface, c.vertices, c.undirected, c.arcs);
    EXPECT_EQ(g.ColourVertices(), c.colours) << c.name;
    for (int v = 0; v < c.vertices; ++v) {
      EXPECT_EQ(g.Vertices[v].Pred, c.colour[static_cast<std::size_t>(v)])
          << c.name << ", vertex " << v + 1;
    }
  }
}

TEST(ColourVertices, SmallGraphsNeedOneColour) {
  BlankSurface surface;
  PolyGraph one = MakeGraph(&surface, 1, true, {});
  one.Vertices[0].Pred = 6;
  EXPECT_EQ(one.ColourVertices(), 1);
  EXPECT_EQ(one.Vertices[0].Pred, 0);

  PolyGraph none = MakeGraph(&surface, 0, true, {});
  EXPECT_EQ(none.ColourVertices(), 1);

  // The colouring does not look at Ready.
  PolyGraph notReady = MakeGraph(&surface, 2, true, {{1, 2, 1}});
  notReady.Ready = false;
  EXPECT_EQ(notReady.ColourVertices(), 2);
}

TEST(VertexPalette, HoldsTheTenColoursInOrder) {
  const TColor expected[] = {0x000000, 0x0000FF, 0x30FF00, 0xFF0000, 0xFF00FF,
                             0xFFFF00, 0xFF8080, 0x30FF90, 0xA0A080, 0x00FFFF};
  ASSERT_EQ(VertexPalette.size(), std::size(expected));
  for (std::size_t i = 0; i < VertexPalette.size(); ++i) {
    EXPECT_EQ(VertexPalette[i], expected[i]) << i;
  }
}

}  // namespace
