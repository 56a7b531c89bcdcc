// Greedy vertex colouring. (Being written.)
#include "model/poly_graph.h"

int PolyGraph::ColourVertices() { return 1; }
void PolyGraph::DrawColouring() {}
