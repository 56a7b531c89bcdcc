// What lies under a point of the picture. (Being written.)
#include "model/poly_graph.h"

Point PolyGraph::VertexPoint(int v) const { return Point{Vertices[v].X, Vertices[v].Y}; }
int PolyGraph::PickVertex(int, int) const { return -1; }
void PolyGraph::MoveVertex(int x, int y, int v) {
  Vertices[v].X = x;
  Vertices[v].Y = y;
}
bool PolyGraph::PickEdge(Point) { return false; }
double SegmentDistance(Point, Point, Point) { return 0.0; }
