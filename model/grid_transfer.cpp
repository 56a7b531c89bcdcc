// Moving a matrix of the graph into the matrix grid and back. (Being written.)
#include "model/grid.h"
#include "model/poly_graph.h"

void PolyGraph::FillGrid(StringGrid&) const {}
void PolyGraph::ReadGrid(const StringGrid&) {}
