// The maximum flow (Ford-Fulkerson with breadth-first augmenting paths), as a value: the flow,
// each augmenting path, and the minimum cut that proves the flow the largest.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/graph_types.h"

class PolyGraph;

struct AugmentingPath {
  std::vector<int> Path;  // from the source to the sink
  std::int32_t Amount = 0;
  std::int64_t Total = 0;  // the flow value after this path
  // The first step of the path with the least residual capacity, which bounds the amount.
  std::pair<int, int> Bottleneck{-1, -1};
};

// The vertices the source still reaches in the residual network of the maximum flow, and the
// arcs leaving them: every one saturated, their capacities adding up to the flow's value.
struct MinimumCut {
  std::vector<int> SourceSide;            // ascending
  std::vector<std::pair<int, int>> Arcs;  // tail on the source side, in row-major order
  std::int64_t Capacity = 0;
};

struct MaxFlowResult {
  int Value = 0;
  // The flow on each pair, skew-symmetric: Flows[v][u] = -Flows[u][v]. All zero when nothing
  // was computed (fewer than two vertices, a graph that is not Ready).
  ContMatrix Flows;
  std::vector<AugmentingPath> Paths;  // in the order found
  MinimumCut Cut;
  // The flow after the first `paths` augmenting paths; Flows once they are all sent.
  ContMatrix FlowsAfter(std::size_t paths) const;
};

// The maximum flow from source to sink over the capacities of the graph.
MaxFlowResult MaxFlow(const PolyGraph& graph, int source, int sink);
