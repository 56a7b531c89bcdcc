// The flow of a required size at least cost (Busacker and Gowen's method), as a value: the
// flow on each arc, its cost, and each cheapest path that was sent.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/graph_types.h"

class PolyGraph;

struct CheapestPath {
  // From the source to the sink through the residual network: a step from u to v sends flow
  // along the arc u -> v or takes back flow from the arc v -> u.
  std::vector<int> Path;
  std::int64_t UnitCost = 0;     // of one unit along the path; flow taken back counts negative
  std::int64_t Amount = 0;       // sent along the path
  std::int64_t TotalAmount = 0;  // sent so far, this path included
  std::int64_t TotalCost = 0;    // the cost of all of that
  // The first step with the least residual capacity when that bounds the amount; (-1, -1)
  // when the amount still required is less.
  std::pair<int, int> Bottleneck{-1, -1};
};

struct MinCostFlowResult {
  std::int64_t Required = 0;
  std::int64_t Sent = 0;  // the required amount, or the maximum flow when that is smaller
  std::int64_t Cost = 0;  // the least cost of the flow sent
  bool Complete = false;  // the whole required amount was sent
  // The units on each arc, never negative: Flows[u][v] is the flow on the arc u -> v.
  ContMatrix Flows;
  std::vector<CheapestPath> Paths;  // in the order sent; their unit costs never fall
  // The flow after the first `paths` cheapest paths; Flows once they are all sent.
  ContMatrix FlowsAfter(std::size_t paths) const;
};

// A flow of the required amount at least cost, or the maximum flow at its least cost when
// the required amount is more.
MinCostFlowResult MinCostFlow(const PolyGraph& graph, int source, int sink, std::int64_t required);
