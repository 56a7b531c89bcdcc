// Picking on the picture: the vertex under a point, the arc near it, and moving a vertex.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/view/picture_fixture.h"

TEST(PickVertex, HitsWithinTheRadiusAndPrefersTheLowestVertex) {
  RecordedPicture p(false, {{100, 100}, {110, 100}, {300, 300}});
  struct Case {
    Point Q;
    int Vertex;
  };
  const Case cases[] = {
      {{100, 100}, 0}, {{87, 100}, 0},   {{100, 87}, 0},  {{100, 113}, 0},
      {{87, 101}, -1}, {{100, 86}, -1},  {{105, 100}, 0},                    // inside both circles
      {{123, 100}, 1}, {{124, 100}, -1}, {{313, 300}, 2}, {{313, 301}, -1},  // 13.04 away
      {{0, 0}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PickVertex(p.Graph, c.Q.x, c.Q.y), c.Vertex) << c.Q.x << ',' << c.Q.y;
  }
}

TEST(MoveVertex, MovesNegativeCoordinatesToZeroAndTheExtentsFollow) {
  RecordedPicture p(false, {{100, 100}});
  p.Graph.MoveVertex(-5, 70, 0);
  EXPECT_EQ(p.Graph.VertexPoint(0), (Point{0, 70}));
  EXPECT_EQ(PickVertex(p.Graph, -5, 80), 0);
  p.Graph.MoveVertex(300, 20, 0);
  EXPECT_EQ(p.Graph.PictureWidth, 331);
  EXPECT_EQ(p.Graph.PictureHeight, 51);
}

// The signed distance to the line, replaced near the ends by the distance to an end point.
TEST(SegmentDistance, MeasuresToTheLineOrToAnEnd) {
  struct Case {
    Point A, B, Q;
    double Distance;
  };
  const Case cases[] = {
      {{100, 100}, {200, 100}, {150, 103}, -3},
      {{100, 100}, {200, 100}, {150, 97}, 3},
      {{200, 100}, {100, 100}, {150, 103}, 3},
      {{100, 100}, {200, 100}, {202, 100}, 2},  // beyond B: farther from A than L
      {{100, 100}, {200, 100}, {98, 100}, 2},   // beyond A
      {{100, 100}, {200, 100}, {0, 300}, std::sqrt(100.0 * 100 + 200 * 200)},    // far: to A
      {{100, 100}, {200, 100}, {300, 300}, std::sqrt(200.0 * 200 + 200 * 200)},  // far: to A
      {{50, 50}, {50, 50}, {53, 54}, 5},                                         // a single point
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SegmentDistance(c.A, c.B, c.Q), c.Distance, 1e-9) << "Q " << c.Q.x << ',' << c.Q.y;
  }
}

TEST(PickEdge, HitsWithinThreePixelsAndLeavesTheSelectionAlone) {
  RecordedPicture p(false, {{100, 100}, {200, 100}, {100, 300}});
  p.Graph.SetEdge(0, 1, 4, 0);
  struct Case {
    Point Q;
    bool Hit;
  };
  const Case cases[] = {{{150, 103}, true}, {{150, 97}, true},  {{150, 104}, false},
                        {{150, 96}, false}, {{202, 100}, true}, {{100, 200}, false}};
  for (const Case& c : cases) {
    p.Graph.SelFirst = 7;
    p.Graph.SelSecond = 8;
    const std::optional<PickedArc> picked = PickEdge(p.Graph, c.Q);
    EXPECT_EQ(picked.has_value(), c.Hit) << c.Q.x << ',' << c.Q.y;
    if (picked) {
      EXPECT_EQ(picked->Tail, 0);
      EXPECT_EQ(picked->Head, 1);
    }
    EXPECT_EQ(p.Graph.SelFirst, 7);
    EXPECT_EQ(p.Graph.SelSecond, 8);
  }

  // A slanted arc from (100, 100) to (200, 200), L = 141.42: the distance is
  // ((100 - Qy) * 100 - (100 - Qx) * 100) / 141.42, so (150, 154) and (146, 150) lie 2.83 from
  // it and pick it, (150, 155) and (145, 150) lie 3.54 away and do not.
  RecordedPicture slanted(false, {{100, 100}, {200, 200}});
  slanted.Graph.SetEdge(0, 1, 4, 0);
  const Case across[] = {
      {{150, 154}, true}, {{146, 150}, true}, {{150, 155}, false}, {{145, 150}, false}};
  for (const Case& c : across) {
    EXPECT_EQ(PickEdge(slanted.Graph, c.Q).has_value(), c.Hit) << c.Q.x << ',' << c.Q.y;
  }
}

// In the weights view each undirected edge is found once, at its cell below the diagonal.
TEST(PickEdge, UndirectedEdgeSelectsTheHigherVertexFirst) {
  RecordedPicture p(true, {{20, 20}, {100, 100}, {20, 200}, {200, 200}, {300, 100}});
  p.Graph.SetEdge(1, 4, 5, 0);
  const std::optional<PickedArc> picked = PickEdge(p.Graph, {200, 100});
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->Tail, 4);
  EXPECT_EQ(picked->Head, 1);
}

// Row-major order decides between arcs that both pass the point; an arc whose ends share a
// position is measured from that position.
TEST(PickEdge, FirstArcInRowMajorOrderWinsAndACollapsedArcIsAPoint) {
  RecordedPicture p(false, {{100, 100}, {200, 200}, {100, 200}, {200, 100}, {50, 50}, {50, 50}});
  p.Graph.SetEdge(2, 3, 1, 0);
  p.Graph.SetEdge(1, 0, 1, 0);
  std::optional<PickedArc> picked = PickEdge(p.Graph, {150, 150});
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->Tail, 1);
  EXPECT_EQ(picked->Head, 0);

  p.Graph.SetEdge(5, 4, 1, 0);
  picked = PickEdge(p.Graph, {52, 52});
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->Tail, 5);
  EXPECT_FALSE(PickEdge(p.Graph, {53, 53}));  // 4.24 from the point
}
