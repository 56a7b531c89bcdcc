// Walking a recorded path back along the vertices' Pred fields.
#pragma once

#include <vector>

class PolyGraph;

// The vertices met walking Pred back from v, v first, up to the vertex whose Pred is -1. The
// walk stops at an index outside the graph and takes at most VertexCount steps, so stale or
// cyclic Pred values (a loaded file sets every Pred to 0) never hang it. An empty list when v
// itself lies outside the graph.
std::vector<int> WalkBack(const PolyGraph& graph, int v);
