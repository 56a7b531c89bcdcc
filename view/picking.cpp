// What lies under a point of the picture: the vertex whose circle holds it, or the arc whose
// segment passes close by.
#include "view/picking.h"

#include <cmath>
#include <cstdint>

#include "model/poly_graph.h"
#include "view/picture_geometry.h"

namespace {

double Distance(Point a, Point b) {
  const double dx = static_cast<double>(std::int64_t{a.x} - b.x);
  const double dy = static_cast<double>(std::int64_t{a.y} - b.y);
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

int PickVertex(const PolyGraph& graph, int x, int y) {
  // Where circles overlap the lowest-numbered vertex wins.
  for (int v = 0; v < graph.VertexCount; ++v) {
    if (Distance(Point{x, y}, graph.VertexPoint(v)) <= graph.VertexRadius) {
      return v;
    }
  }
  return -1;
}

std::optional<PickedArc> PickEdge(const PolyGraph& graph, Point q) {
  for (int r = 0; r < graph.VertexCount; ++r) {
    for (int c = 0; c < graph.VertexCount; ++c) {
      if (!graph.IsArc(r, c)) {
        continue;
      }
      if (std::fabs(SegmentDistance(graph.VertexPoint(r), graph.VertexPoint(c), q)) <=
          EdgePickTolerance) {
        return PickedArc{r, c};
      }
    }
  }
  return std::nullopt;
}

double SegmentDistance(Point a, Point b, Point q) {
  // Differences and products are taken in double: exact for any coordinate on a screen and free
  // of the wrap that 32-bit products would suffer with coordinates from a hand-edited file.
  const double dx = static_cast<double>(std::int64_t{b.x} - a.x);
  const double dy = static_cast<double>(std::int64_t{b.y} - a.y);
  const double length = std::sqrt(dx * dx + dy * dy);
  const double toA = Distance(q, a);
  const double toB = Distance(q, b);
  if (length < DegenerateLength) {
    return toA;
  }
  const double ay = static_cast<double>(std::int64_t{a.y} - q.y);
  const double ax = static_cast<double>(std::int64_t{a.x} - q.x);
  double d = (ay * dx - ax * dy) / length;
  // Near the ends the distance to an end point stands in for the distance to the line.
  if (toA > length) {
    d = toB;
  }
  if (toB > length) {
    d = toA;
  }
  return d;
}
