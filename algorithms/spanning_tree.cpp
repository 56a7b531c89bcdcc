// Minimum spanning tree (Kruskal's method with component labels).
#include "algorithms/spanning_tree.h"

#include <algorithm>
#include <tuple>

#include "model/poly_graph.h"

// Only the cells above the diagonal are read: every edge of an undirected graph, and the arcs
// of a digraph that run from a lower to a higher vertex number.
SpanningTreeResult SpanningTree(const PolyGraph& graph) {
  SpanningTreeResult result;
  if (!graph.Ready || graph.VertexCount == 1) {
    return result;
  }
  struct Candidate {
    std::int32_t Weight;
    int A;
    int B;
  };
  std::vector<Candidate> candidates;
  for (int i = 0; i < graph.VertexCount; ++i) {
    for (int j = i + 1; j < graph.VertexCount; ++j) {
      if (graph.Weights[i][j] < NoEdge) {
        candidates.push_back({graph.Weights[i][j], i, j});
      }
    }
  }
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
    return std::tie(x.Weight, x.A, x.B) < std::tie(y.Weight, y.A, y.B);
  });

  std::vector<int>& component = result.Component;
  for (int v = 0; v < graph.VertexCount; ++v) {
    component.push_back(v);  // every vertex is its own component
  }
  std::int64_t weight = 0;
  const auto treeEdges = static_cast<std::size_t>(graph.VertexCount - 1);
  for (const Candidate& c : candidates) {
    if (result.Edges.size() == treeEdges) {
      break;
    }
    const int old = component[static_cast<std::size_t>(c.B)];
    const int merged = component[static_cast<std::size_t>(c.A)];
    const bool taken = old != merged;
    if (taken) {
      // The component of b takes the label of the component of a.
      std::replace(component.begin(), component.end(), old, merged);
      result.Edges.emplace_back(c.A, c.B);
      weight += c.Weight;
    }
    result.Steps.push_back(TreeStep{{c.A, c.B}, c.Weight, taken, weight});
  }
  result.Weight = static_cast<int>(weight);
  return result;
}
