// Maximum flow. (Being written.)
#include "model/poly_graph.h"

void PolyGraph::QueuePush(int) {}
int PolyGraph::QueuePop() { return 0; }
bool PolyGraph::FindAugmentingPath(int, int) { return false; }
int PolyGraph::MaxFlow(int, int) { return 0; }
