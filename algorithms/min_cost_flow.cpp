// Minimum-cost flow (Busacker-Gowen): flow along cheapest paths with spare capacity.
#include <cstdint>

#include "algorithms/path_walk.h"
#include "model/poly_graph.h"

// The caller puts the graph into CostFlowView first, so that ShortestPath measures arcs by
// cost. Capacities in Weights are lowered as flow is sent, and the costs of used-up arcs
// become NoEdge: the caller restores the graph afterwards. Flow once sent is never taken back.
bool PolyGraph::MinCostFlow(int source, int sink, std::int64_t& amount) {
  if (!Ready || VertexCount < 2 || source < 0 || sink < 0 || source >= VertexCount ||
      sink >= VertexCount || source == sink) {
    amount = 0;
    return false;
  }
  std::int64_t cost = 0;
  std::int64_t sent = 0;
  FillMatrix(Flows, 0);
  while (amount > sent) {
    const std::int64_t d = ShortestPath(source, sink);  // the cost of one unit on the path
    if (Vertices[sink].Mark != 0) {
      break;  // no path with spare capacity reaches the sink
    }
    const std::vector<int> walk = WalkBack(*this, sink);
    std::int32_t f = NoEdge;
    for (std::size_t k = 1; k < walk.size(); ++k) {
      const std::int32_t capacity = Weights[walk[k]][walk[k - 1]];
      if (capacity < f) {
        f = capacity;
      }
    }
    if (IsMissingWeight(f, true)) {
      break;
    }
    if (sent + f < amount) {
      sent += f;
    } else {
      f = static_cast<std::int32_t>(amount - sent);  // the last path carries what is missing
      sent = amount;
    }
    cost += d * f;
    for (std::size_t k = 1; k < walk.size(); ++k) {
      const int u = walk[k];
      const int v = walk[k - 1];
      Weights[u][v] -= f;
      if (Weights[u][v] <= 0) {
        Costs[u][v] = NoEdge;
      }
      Flows[u][v] += f;
    }
  }
  const bool complete = amount == sent;
  amount = cost;
  return complete;
}
