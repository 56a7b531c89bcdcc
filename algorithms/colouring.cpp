// Greedy vertex colouring, and its drawing in the palette colours.
#include <array>

#include "algorithms/vertex_palette.h"
#include "model/poly_graph.h"

namespace {

// The colour numbers a candidate vertex may still take.
constexpr int ColourFlags = 20;

}  // namespace

int PolyGraph::ColourVertices() {
  if (VertexCount < 2) {
    if (VertexCount == 1) {
      Vertices[0].Pred = 0;
    }
    return 1;
  }
  // Two vertices count as joined when an arc runs between them in either direction, so that
  // a digraph, too, never ends with an arc between two vertices of one colour.
  const auto joined = [this](int a, int b) {
    return Weights[a][b] < NoEdge || Weights[b][a] < NoEdge;
  };
  const auto hasArc = [this](int a, int b) {
    return !IsMissingWeight(Weights[a][b], true) || !IsMissingWeight(Weights[b][a], true);
  };

  // The starting pair: the joined pair whose neighbourhoods overlap most.
  double best = -1.0;
  int first = 0;
  int second = 0;
  for (int i = 0; i < VertexCount; ++i) {
    for (int j = i + 1; j < VertexCount; ++j) {
      if (!hasArc(i, j)) {
        continue;
      }
      int common = 0;
      int both = 0;
      for (int v = 0; v < VertexCount; ++v) {
        const bool fromI = joined(i, v);
        const bool fromJ = joined(j, v);
        common += fromI && fromJ ? 1 : 0;
        both += fromI || fromJ ? 1 : 0;
      }
      const double ratio = static_cast<double>(common) / static_cast<double>(both);
      if (best < ratio) {
        best = ratio;
        first = i;
        second = j;
      }
    }
  }
  if (best < 0.0) {
    for (int v = 0; v < VertexCount; ++v) {
      Vertices[v].Pred = 0;
    }
    return 1;
  }

  for (int v = 0; v < VertexCount; ++v) {
    Vertices[v].Pred = -1;
  }
  Vertices[first].Pred = 0;
  Vertices[second].Pred = 1;
  int maxColour = 1;
  for (int round = 2; round < VertexCount; ++round) {
    int most = -1;
    int candidate = -1;
    int candidateColour = 0;
    for (int m = 0; m < VertexCount; ++m) {
      if (Vertices[m].Pred != -1) {
        continue;
      }
      std::array<bool, ColourFlags> free;
      free.fill(true);
      int count = 0;  // coloured neighbours, not distinct colours
      for (int u = 0; u < VertexCount; ++u) {
        const int colour = Vertices[u].Pred;
        if (colour != -1 && joined(u, m)) {
          free[static_cast<std::size_t>(colour)] = false;
          ++count;
        }
      }
      if (count > most) {
        most = count;
        candidate = m;
        candidateColour = 0;
        while (!free[static_cast<std::size_t>(candidateColour)]) {
          ++candidateColour;
        }
      }
    }
    Vertices[candidate].Pred = candidateColour;
    if (candidateColour > maxColour) {
      maxColour = candidateColour;
    }
  }
  return maxColour + 1;
}

void PolyGraph::DrawColouring() {
  DrawGraph();
  for (int v = 0; v < VertexCount; ++v) {
    const int colour = Vertices[v].Pred;
    const bool known = colour >= 0 && colour < static_cast<int>(VertexPalette.size());
    DrawVertex(v, known ? VertexPalette[static_cast<std::size_t>(colour)] : VertexFont.Color);
  }
}
