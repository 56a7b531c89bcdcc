// What lies under a point of the picture: the vertex whose circle holds it, or the arc whose
// segment passes close by.
#include <cmath>
#include <cstdint>

#include "model/poly_graph.h"
#include "view/picture_geometry.h"

namespace {

bool InTable(int v) {
  return v >= VertexTable::First && v <= VertexTable::Last;
}

double Distance(Point a, Point b) {
  const double dx = static_cast<double>(std::int64_t{a.x} - b.x);
  const double dy = static_cast<double>(std::int64_t{a.y} - b.y);
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

Point PolyGraph::VertexPoint(int v) const {
  if (!InTable(v)) {
    return Point{};
  }
  return Point{Vertices[v].X, Vertices[v].Y};
}

int PolyGraph::PickVertex(int x, int y) const {
  // Where circles overlap the lowest-numbered vertex wins.
  for (int v = 0; v < VertexCount; ++v) {
    if (Distance(Point{x, y}, VertexPoint(v)) <= VertexRadius) {
      return v;
    }
  }
  return -1;
}

void PolyGraph::MoveVertex(int x, int y, int v) {
  if (!InTable(v)) {
    return;
  }
  // Stored as given, negative values too; the next clear of the picture moves them to 0.
  Vertices[v].X = x;
  Vertices[v].Y = y;
}

bool PolyGraph::PickEdge(Point q) {
  for (int r = 0; r < VertexCount; ++r) {
    for (int c = 0; c < VertexCount; ++c) {
      if (!IsArc(r, c)) {
        continue;
      }
      if (std::fabs(SegmentDistance(VertexPoint(r), VertexPoint(c), q)) <= EdgePickTolerance) {
        SelFirst = r;
        SelSecond = c;
        return true;
      }
    }
  }
  return false;  // a miss keeps the earlier selection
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
