// Shortest path from the first to the last vertex (Dijkstra).
#include "algorithms/shortest_path.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "algorithms/path_walk.h"
#include "model/poly_graph.h"

namespace {

// A length of NoEdge or more is no path. Sums are formed in 64 bits and anything from NoEdge
// up is kept as NoEdge, so that arcs with huge costs can neither wrap a sum nor leave a
// distance above NoEdge.
std::int32_t CapLength(std::int64_t length) {
  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(length, lowest, NoEdge));
}

}  // namespace

std::int32_t ArcLength(const PolyGraph& graph, int row, int col) {
  const std::int32_t weight = graph.Weights[row][col];
  if (PolyGraph::IsMissingWeight(weight, true)) {
    return NoEdge;
  }
  return graph.DisplayMode < CostView ? weight : graph.Costs[row][col];
}

ShortestPathResult ShortestPath(const PolyGraph& graph, int start, int target) {
  ShortestPathResult result;
  result.Target = target;
  const bool outside =
      target > graph.VertexCount - 1 || target < 0 || start < 0 || start > graph.VertexCount - 1;
  if (!graph.Ready || graph.VertexCount < 2 || outside) {
    // Nothing is computed, so no vertex is shown as unreached; a single vertex is its own
    // start.
    for (int v = 0; v < graph.VertexCount; ++v) {
      result.Reached.push_back(v);
    }
    result.Length = graph.Ready && graph.VertexCount >= 2 ? -1 : 0;
    return result;
  }
  std::vector<PathLabel>& labels = result.Labels;
  labels.resize(static_cast<std::size_t>(graph.VertexCount));
  const auto label = [&labels](int v) -> PathLabel& { return labels[static_cast<std::size_t>(v)]; };
  for (int v = 0; v < graph.VertexCount; ++v) {
    if (v != start) {
      label(v) = PathLabel{CapLength(ArcLength(graph, start, v)), start, false};
    }
  }
  label(start) = PathLabel{0, -1, true};
  result.Steps.push_back(ShortestPathStep{start, 0, -1, labels});

  // One pass per vertex besides the start. Once no tentative vertex has a finite distance the
  // remaining passes would change nothing.
  for (int pass = 1; pass < graph.VertexCount; ++pass) {
    int current = -1;
    std::int32_t passMin = NoEdge;
    for (int j = 0; j < graph.VertexCount; ++j) {
      if (!label(j).Permanent && label(j).Dist < passMin) {
        current = j;
        passMin = label(j).Dist;
      }
    }
    if (current < 0) {
      break;
    }
    label(current).Permanent = true;
    for (int k = 0; k < graph.VertexCount; ++k) {
      if (label(k).Permanent) {
        continue;
      }
      const std::int32_t d =
          CapLength(std::int64_t{ArcLength(graph, current, k)} + label(current).Dist);
      if (d < label(k).Dist) {
        label(k).Dist = d;
        label(k).Pred = current;
      }
    }
    result.Steps.push_back(ShortestPathStep{current, passMin, label(current).Pred, labels});
  }

  std::vector<int> pred;
  for (int v = 0; v < graph.VertexCount; ++v) {
    pred.push_back(label(v).Pred);
    if (label(v).Permanent) {
      result.Reached.push_back(v);
    }
  }
  if (label(target).Permanent) {
    result.Length = label(target).Dist;
    result.Path = PathTo(pred, target);
  }
  return result;
}
