// What lies under a point of the picture: the vertex whose circle holds it, or the arc whose
// segment passes close by.
#pragma once

#include <optional>

#include "model/graph_types.h"

class PolyGraph;

// An arc of the graph, tail and head.
struct PickedArc {
  int Tail = -1;
  int Head = -1;
};

// The vertex whose circle holds (x, y), -1 for none; where circles overlap the lowest-numbered
// vertex wins.
int PickVertex(const PolyGraph& graph, int x, int y);
// The first arc, in row-major order, whose segment passes within the pick tolerance of q.
std::optional<PickedArc> PickEdge(const PolyGraph& graph, Point q);

// The signed distance from q to the segment a-b, measured to an end near the ends.
double SegmentDistance(Point a, Point b, Point q);
