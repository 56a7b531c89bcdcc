// Maximum flow (Ford-Fulkerson with breadth-first augmenting paths) and the minimum cut.
#include "algorithms/max_flow.h"

#include <algorithm>
#include <cstdint>

#include "algorithms/path_walk.h"
#include "model/poly_graph.h"

namespace {

// The capacity of the arc (u, v): its weight when that is a legal one, else 0. Values above
// MaxWeight mean "no arc" and carry nothing.
std::int64_t Capacity(const PolyGraph& graph, int u, int v) {
  const std::int32_t weight = graph.Weights[u][v];
  return PolyGraph::IsMissingWeight(weight, true) ? 0 : weight;
}

// What the pair (u, v) can still take. The flow matrix is skew-symmetric, so for the reverse
// of an arc that carries flow this is the flow that may be sent back.
std::int64_t Residual(const PolyGraph& graph, const ContMatrix& flows, int u, int v) {
  return Capacity(graph, u, v) - flows[u][v];
}

// One breadth-first search of the residual network from the source. Each vertex enters the
// queue once, the lower number first among those found from the same vertex, and the queue
// is emptied even after the sink is found. Afterwards found tells which vertices the source
// reaches and pred how.
void Search(const PolyGraph& graph, const ContMatrix& flows, int source, std::vector<int>& pred,
            std::vector<bool>& found) {
  const int n = graph.VertexCount;
  pred.assign(static_cast<std::size_t>(n), -1);
  found.assign(static_cast<std::size_t>(n), false);
  std::vector<int> queue{source};
  found[static_cast<std::size_t>(source)] = true;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int u = queue[head];
    for (int v = 0; v < n; ++v) {
      if (!found[static_cast<std::size_t>(v)] && Residual(graph, flows, u, v) > 0) {
        found[static_cast<std::size_t>(v)] = true;
        pred[static_cast<std::size_t>(v)] = u;
        queue.push_back(v);
      }
    }
  }
}

// Sends the amount along the path, keeping the flow skew-symmetric.
void Augment(ContMatrix& flows, const std::vector<int>& path, std::int32_t amount) {
  for (std::size_t k = 1; k < path.size(); ++k) {
    const int u = path[k - 1];
    const int v = path[k];
    flows[u][v] += amount;
    flows[v][u] -= amount;
  }
}

}  // namespace

ContMatrix MaxFlowResult::FlowsAfter(std::size_t paths) const {
  ContMatrix flows;
  flows.Resize(Flows.Size());
  for (std::size_t k = 0; k < paths && k < Paths.size(); ++k) {
    Augment(flows, Paths[k].Path, Paths[k].Amount);
  }
  return flows;
}

MaxFlowResult MaxFlow(const PolyGraph& graph, int source, int sink) {
  MaxFlowResult result;
  result.Flows.Resize(graph.VertexCount);
  if (!graph.Ready || graph.VertexCount < 2 || source == sink || source < 0 || sink < 0 ||
      source >= graph.VertexCount || sink >= graph.VertexCount) {
    return result;
  }
  std::int64_t total = 0;
  std::vector<int> pred;
  std::vector<bool> found;
  for (;;) {
    Search(graph, result.Flows, source, pred, found);
    if (!found[static_cast<std::size_t>(sink)]) {
      break;
    }
    const std::vector<int> path = PathTo(pred, sink);
    std::int64_t d = NoEdge;
    std::pair<int, int> bottleneck{-1, -1};
    for (std::size_t k = 1; k < path.size(); ++k) {
      const std::int64_t residual = Residual(graph, result.Flows, path[k - 1], path[k]);
      if (residual < d) {
        d = residual;
        bottleneck = {path[k - 1], path[k]};
      }
    }
    const auto amount = static_cast<std::int32_t>(d);
    Augment(result.Flows, path, amount);
    total += d;
    result.Paths.push_back(AugmentingPath{path, amount, total, bottleneck});
  }
  result.Value = static_cast<int>(total);

  // The last search, which no longer reached the sink, found the source side of the cut.
  MinimumCut& cut = result.Cut;
  for (int u = 0; u < graph.VertexCount; ++u) {
    if (!found[static_cast<std::size_t>(u)]) {
      continue;
    }
    cut.SourceSide.push_back(u);
    for (int v = 0; v < graph.VertexCount; ++v) {
      if (!found[static_cast<std::size_t>(v)] && Capacity(graph, u, v) > 0) {
        cut.Arcs.emplace_back(u, v);
        cut.Capacity += Capacity(graph, u, v);
      }
    }
  }
  return result;
}
