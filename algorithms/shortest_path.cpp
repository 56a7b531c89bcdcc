// Shortest path from the first to the last vertex (Dijkstra), and its drawing.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "algorithms/path_walk.h"
#include "model/poly_graph.h"
#include "view/drawing_surface.h"

namespace {

// Marks of the search: a tentative vertex and a fixed one.
constexpr std::uint8_t Tentative = 2;
constexpr std::uint8_t Fixed = 0;

// A length of NoEdge or more is no path. Sums are formed in 64 bits and anything from NoEdge
// up is kept as NoEdge, so that arcs with huge costs can neither wrap a sum nor leave a
// distance above NoEdge.
std::int32_t CapLength(std::int64_t length) {
  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(length, lowest, NoEdge));
}

}  // namespace

std::int32_t PolyGraph::ArcLength(int row, int col) const {
  const std::int32_t weight = Weights[row][col];
  if (IsMissingWeight(weight, true)) {
    return NoEdge;
  }
  return DisplayMode < CostView ? weight : Costs[row][col];
}

int PolyGraph::ShortestPath(int start, int target) {
  if (!Ready || VertexCount < 2) {
    return 0;
  }
  if (target > VertexCount - 1 || target < 0 || start < 0 || start > VertexCount - 1) {
    return -1;
  }
  for (int v = 0; v < VertexCount; ++v) {
    if (v == start) {
      continue;
    }
    Vertices[v].Mark = Tentative;
    Vertices[v].Dist = CapLength(ArcLength(start, v));
    Vertices[v].Pred = start;
  }
  Target = target;
  Vertices[start].Mark = Fixed;
  Vertices[start].Pred = -1;
  Vertices[start].Dist = 0;
  Remaining = VertexCount - 1;

  int current = start;
  while (Remaining != 0) {
    PassMin = NoEdge;
    for (int j = 0; j < VertexCount; ++j) {
      if (Vertices[j].Mark == Tentative && Vertices[j].Dist < PassMin) {
        current = j;
        PassMin = Vertices[j].Dist;
      }
    }
    Vertices[current].Mark = Fixed;
    --Remaining;
    for (int k = 0; k < VertexCount; ++k) {
      if (Vertices[k].Mark != Tentative) {
        continue;
      }
      const std::int32_t d =
          CapLength(std::int64_t{ArcLength(current, k)} + Vertices[current].Dist);
      if (d < Vertices[k].Dist) {
        Vertices[k].Dist = d;
        Vertices[k].Pred = current;
      }
    }
  }
  Total = Vertices[target].Dist;
  return Total < NoEdge ? Total : 0;
}

void PolyGraph::DrawPath() {
  if (Canvas != nullptr) {
    Canvas->SetFont(LabelFont);
  }
  const bool wasUndirected = Undirected;
  Undirected = false;  // every pair of the path is drawn as an arc pointing to the target
  if (VertexCount >= 2) {
    const std::vector<int> walk = WalkBack(*this, Target);
    for (std::size_t k = 1; k < walk.size(); ++k) {
      DrawEdge(true, walk[k], walk[k - 1]);
    }
  }
  for (int i = 0; i < VertexCount; ++i) {
    DrawVertex(i, Vertices[i].Mark == Fixed ? clNavy : clGray);
  }
  Undirected = wasUndirected;
}
