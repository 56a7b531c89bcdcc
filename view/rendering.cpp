// Drawing the graph on its surface. (Being written.)
#include "model/poly_graph.h"
#include "view/drawing_surface.h"

void PolyGraph::ClearPicture() {}
void PolyGraph::DrawFrame(TColor) {}
void PolyGraph::DrawGraph() {}
bool PolyGraph::DrawEdge(bool, int, int) { return false; }
void PolyGraph::DrawVertex(int, TColor) {}
void PolyGraph::DrawLine(int, int, int, int) {}
void PolyGraph::DrawArrow(int, int, int, int, int, int) {}
