// Greedy vertex colouring: the colour numbers, the number of colours and the order in which
// the vertices were coloured.
#include <gtest/gtest.h>

#include <vector>

#include "algorithm_graphs.h"
#include "algorithms/colouring.h"
#include "algorithms/vertex_palette.h"

namespace {

struct ColouringCase {
  const char* name;
  int vertices;
  bool undirected;
  std::vector<Arc> arcs;
  int colours;
  std::vector<int> colour;  // per vertex
  std::vector<int> order;   // the vertices in the order coloured, numbered from 1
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

TEST(ColourVertices, ColoursTheWorkedExamplesInTheirOrder) {
  const ColouringCase cases[] = {
      {"no arcs", 4, true, {}, 1, {0, 0, 0, 0}, {1, 2, 3, 4}},
      {"single edge", 3, true, {{1, 2, 5}}, 2, {0, 1, 0}, {1, 2, 3}},
      {"triangle", 3, true, {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}}, 3, {0, 1, 2}, {1, 2, 3}},
      {"square",
       4,
       true,
       {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 1, 1}},
       2,
       {0, 1, 0, 1},
       {1, 2, 3, 4}},
      {"complete ten",
       10,
       true,
       Complete(10),
       10,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      // An arc in either direction joins two vertices.
      {"digraph 2 -> 1", 2, false, {{2, 1, 1}}, 2, {0, 1}, {1, 2}},
      {"digraph 3 -> 1, 3 -> 2", 3, false, {{3, 1, 1}, {3, 2, 1}}, 2, {0, 0, 1}, {1, 3, 2}},
      {"directed triangle", 3, false, {{2, 1, 1}, {3, 2, 1}, {1, 3, 1}}, 3, {0, 1, 2}, {1, 2, 3}},
      // The pair 1-2 overlaps most (both see 3); 4 hangs off 3 alone.
      {"overlap wins",
       4,
       true,
       {{1, 2, 1}, {1, 3, 1}, {2, 3, 1}, {3, 4, 1}},
       3,
       {0, 1, 2, 0},
       {1, 2, 3, 4}},
      // The pair 4-5 overlaps most (both see 3, a third of what they see); then the vertex
      // with the most coloured neighbours goes first: 3 (two), 2 (one), then 1.
      {"the most coloured neighbours first",
       5,
       true,
       {{3, 4, 1}, {3, 5, 1}, {4, 5, 1}, {1, 2, 1}, {2, 3, 1}},
       3,
       {1, 0, 2, 0, 1},
       {4, 5, 3, 2, 1}},
      // A weight above MaxWeight is no arc.
      {"weight above MaxWeight", 2, true, {{1, 2, NoEdge + 1}}, 1, {0, 0}, {1, 2}},
  };
  for (const ColouringCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PolyGraph g = MakeGraph(c.vertices, c.undirected, c.arcs);
    const ColouringResult r = ColourVertices(g);
    EXPECT_EQ(r.Colours, c.colours);
    EXPECT_EQ(r.Colour, c.colour);
    std::vector<int> order;
    for (const ColouringStep& step : r.Steps) {
      order.push_back(step.Vertex + 1);
      EXPECT_EQ(step.Colour, r.Colour[static_cast<std::size_t>(step.Vertex)]);
    }
    EXPECT_EQ(order, c.order);
  }
}

TEST(ColourVertices, SmallGraphsNeedOneColour) {
  const PolyGraph one = MakeGraph(1, true, {});
  const ColouringResult single = ColourVertices(one);
  EXPECT_EQ(single.Colours, 1);
  EXPECT_EQ(single.Colour, (std::vector<int>{0}));
  EXPECT_EQ(single.Steps.size(), 1u);

  const PolyGraph none = MakeGraph(0, true, {});
  EXPECT_EQ(ColourVertices(none).Colours, 1);
  EXPECT_TRUE(ColourVertices(none).Steps.empty());

  // The colouring does not look at Ready.
  PolyGraph notReady = MakeGraph(2, true, {{1, 2, 1}});
  notReady.Ready = false;
  EXPECT_EQ(ColourVertices(notReady).Colours, 2);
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
