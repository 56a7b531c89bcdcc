// Minimum-cost flow. (Being written.)
#include "model/poly_graph.h"

bool PolyGraph::MinCostFlow(int, int, std::int64_t& amount) {
  amount = 0;
  return false;
}
