// Minimum-cost flow by successive cheapest paths in the residual network (Busacker-Gowen).
//
// The residual network has, for every pair (u, v), one step: taking back flow of the arc
// v -> u at minus its cost where that arc carries flow, otherwise sending along the arc u -> v
// at its cost while it has capacity left. Taking back is never dearer than sending, since
// costs are not negative, and it keeps flow from running both ways between two vertices.
// Costs in the residual network can be negative, so the cheapest path is found by
// Bellman-Ford; each path sent is a cheapest one, which makes the flow after every path the
// cheapest of its size.
#include "algorithms/min_cost_flow.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>

#include "algorithms/path_walk.h"
#include "model/poly_graph.h"

namespace {

// An arc takes part when its weight is a legal capacity and its cost a legal cost.
bool Usable(const PolyGraph& graph, int u, int v) {
  const std::int32_t cost = graph.Costs[u][v];
  return u != v && !PolyGraph::IsMissingWeight(graph.Weights[u][v], true) && cost >= 0 &&
         cost <= MaxWeight;
}

struct ResidualStep {
  std::int64_t Capacity = 0;
  std::int64_t Cost = 0;
};

// The step from u to v in the residual network of the flow, if there is one.
std::optional<ResidualStep> Step(const PolyGraph& graph, const ContMatrix& flows, int u, int v) {
  if (flows[v][u] > 0) {
    return ResidualStep{flows[v][u], -std::int64_t{graph.Costs[v][u]}};
  }
  if (Usable(graph, u, v) && flows[u][v] < graph.Weights[u][v]) {
    return ResidualStep{graph.Weights[u][v] - flows[u][v], graph.Costs[u][v]};
  }
  return std::nullopt;
}

// Sends the amount along the path by the same rule as Step: back along an arc that carries
// flow the other way, otherwise forward.
void Send(ContMatrix& flows, const std::vector<int>& path, std::int64_t amount) {
  for (std::size_t k = 1; k < path.size(); ++k) {
    const int u = path[k - 1];
    const int v = path[k];
    if (flows[v][u] > 0) {
      flows[v][u] -= static_cast<std::int32_t>(amount);
    } else {
      flows[u][v] += static_cast<std::int32_t>(amount);
    }
  }
}

// A cheapest path from the source to the sink, measured in 64 bits; among paths of one cost
// the one with the fewest steps, so that the paths of one cost are found as a breadth-first
// search would find them. Empty when the sink cannot be reached.
std::vector<int> CheapestPathTo(const PolyGraph& graph, const ContMatrix& flows, int source,
                                int sink, std::int64_t& unitCost) {
  const auto n = static_cast<std::size_t>(graph.VertexCount);
  struct Distance {
    bool Known = false;
    std::int64_t Cost = 0;
    int Steps = 0;
  };
  std::vector<Distance> dist(n);
  std::vector<int> pred(n, -1);
  dist[static_cast<std::size_t>(source)] = Distance{true, 0, 0};
  // There are no cycles of negative cost, so every cheapest path has fewer than n steps.
  for (std::size_t round = 1; round < n; ++round) {
    bool changed = false;
    for (int u = 0; u < graph.VertexCount; ++u) {
      const Distance from = dist[static_cast<std::size_t>(u)];
      if (!from.Known) {
        continue;
      }
      for (int v = 0; v < graph.VertexCount; ++v) {
        if (v == u || v == source) {
          continue;
        }
        const std::optional<ResidualStep> step = Step(graph, flows, u, v);
        if (!step) {
          continue;
        }
        Distance& to = dist[static_cast<std::size_t>(v)];
        const Distance through{true, from.Cost + step->Cost, from.Steps + 1};
        if (!to.Known || std::tie(through.Cost, through.Steps) < std::tie(to.Cost, to.Steps)) {
          to = through;
          pred[static_cast<std::size_t>(v)] = u;
          changed = true;
        }
      }
    }
    if (!changed) {
      break;
    }
  }
  if (!dist[static_cast<std::size_t>(sink)].Known) {
    return {};
  }
  unitCost = dist[static_cast<std::size_t>(sink)].Cost;
  return PathTo(pred, sink);
}

}  // namespace

ContMatrix MinCostFlowResult::FlowsAfter(std::size_t paths) const {
  ContMatrix flows;
  flows.Resize(Flows.Size());
  for (std::size_t k = 0; k < paths && k < Paths.size(); ++k) {
    Send(flows, Paths[k].Path, Paths[k].Amount);
  }
  return flows;
}

MinCostFlowResult MinCostFlow(const PolyGraph& graph, int source, int sink, std::int64_t required) {
  MinCostFlowResult result;
  result.Required = required;
  result.Flows.Resize(graph.VertexCount);
  if (!graph.Ready || graph.VertexCount < 2 || source < 0 || sink < 0 ||
      source >= graph.VertexCount || sink >= graph.VertexCount || source == sink) {
    return result;
  }
  while (result.Sent < required) {
    std::int64_t unitCost = 0;
    const std::vector<int> path = CheapestPathTo(graph, result.Flows, source, sink, unitCost);
    if (path.size() < 2) {
      break;  // the maximum flow is sent
    }
    std::int64_t amount = required - result.Sent;
    std::pair<int, int> bottleneck{-1, -1};
    for (std::size_t k = 1; k < path.size(); ++k) {
      const std::int64_t capacity = Step(graph, result.Flows, path[k - 1], path[k])->Capacity;
      if (capacity < amount) {
        amount = capacity;
        bottleneck = {path[k - 1], path[k]};
      }
    }
    Send(result.Flows, path, amount);
    result.Sent += amount;
    result.Cost += unitCost * amount;
    result.Paths.push_back(
        CheapestPath{path, unitCost, amount, result.Sent, result.Cost, bottleneck});
  }
  result.Complete = result.Sent == required;
  return result;
}
