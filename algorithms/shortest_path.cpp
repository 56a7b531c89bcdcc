// Shortest path from the first to the last vertex. (Being written.)
#include "model/poly_graph.h"

std::int32_t PolyGraph::ArcLength(int, int) const { return NoEdge; }
int PolyGraph::ShortestPath(int, int) { return 0; }
void PolyGraph::DrawPath() {}
