// Connected components, and strongly connected components by mutual reachability: with ten
// vertices at most, the reachability of every pair is cheaper to read than Tarjan's method.
#include "algorithms/components.h"

#include "algorithms/graph_arcs.h"
#include "model/poly_graph.h"

namespace {

// reach[v][u]: u can be reached from v along arcs (every vertex reaches itself).
std::vector<std::vector<bool>> Reachability(const std::vector<std::vector<ArcTo>>& arcs) {
  const std::size_t n = arcs.size();
  std::vector<std::vector<bool>> reach(n, std::vector<bool>(n, false));
  for (std::size_t v = 0; v < n; ++v) {
    std::vector<int> stack{static_cast<int>(v)};
    reach[v][v] = true;
    while (!stack.empty()) {
      const auto w = static_cast<std::size_t>(stack.back());
      stack.pop_back();
      for (const ArcTo& arc : arcs[w]) {
        const auto u = static_cast<std::size_t>(arc.To);
        if (!reach[v][u]) {
          reach[v][u] = true;
          stack.push_back(arc.To);
        }
      }
    }
  }
  return reach;
}

// Numbers the classes of "together(v, u)" in the order of their smallest vertex.
int Number(std::size_t n, std::vector<int>& component, std::vector<ComponentStep>* steps,
           const std::vector<std::vector<bool>>& together) {
  component.assign(n, -1);
  int count = 0;
  for (std::size_t v = 0; v < n; ++v) {
    if (component[v] >= 0) {
      continue;
    }
    ComponentStep step{count, {}};
    for (std::size_t u = v; u < n; ++u) {
      if (component[u] < 0 && together[v][u]) {
        component[u] = count;
        step.Vertices.push_back(static_cast<int>(u));
      }
    }
    if (steps != nullptr) {
      steps->push_back(std::move(step));
    }
    ++count;
  }
  return count;
}

}  // namespace

ComponentsResult Components(const PolyGraph& graph) {
  ComponentsResult result;
  if (!graph.Ready) {
    return result;
  }
  const auto out = OutgoingArcs(graph);
  const std::size_t n = out.size();
  result.Strong = !graph.Undirected;
  // Both ways: an undirected graph's edges already are; a digraph's arcs added reversed.
  auto both = out;
  const auto in = IncomingArcs(graph);
  if (!graph.Undirected) {
    for (std::size_t v = 0; v < n; ++v) {
      both[v].insert(both[v].end(), in[v].begin(), in[v].end());
    }
  }
  const auto weak = Reachability(both);
  std::vector<int> weakComponent;
  result.WeakCount = Number(n, weakComponent, nullptr, weak);
  if (graph.Undirected) {
    result.Count = Number(n, result.Component, &result.Steps, weak);
    return result;
  }
  const auto reach = Reachability(out);
  std::vector<std::vector<bool>> mutual(n, std::vector<bool>(n, false));
  for (std::size_t v = 0; v < n; ++v) {
    for (std::size_t u = 0; u < n; ++u) {
      mutual[v][u] = reach[v][u] && reach[u][v];
    }
  }
  result.Count = Number(n, result.Component, &result.Steps, mutual);
  return result;
}
