// Minimum spanning tree. (Being written.)
#include "model/poly_graph.h"

int PolyGraph::SpanningTree() { return 0; }
