// Minimum spanning tree (Kruskal's method with component labels), drawn as it is chosen.
#include "model/poly_graph.h"

int PolyGraph::SpanningTree() {
  TreeEdges.clear();
  if (!Ready || VertexCount == 1) {
    return 0;
  }
  for (int v = 0; v < VertexCount; ++v) {
    Vertices[v].Pred = v;  // every vertex is its own component
    Vertices[v].Dist = 0;
  }
  Total = 0;
  // One pass more than a tree needs; a pass that finds nothing changes nothing.
  for (int pass = 0; pass < VertexCount; ++pass) {
    std::int32_t best = NoEdge;
    int a = 0;
    int b = 0;
    for (int i = 0; i < VertexCount; ++i) {
      for (int j = i + 1; j < VertexCount; ++j) {
        if (Vertices[i].Pred != Vertices[j].Pred && Weights[i][j] < best) {
          a = i;
          b = j;
          best = Weights[i][j];
        }
      }
    }
    if (best == NoEdge) {
      continue;
    }
    // Each chosen weight is charged once: to b when b has nothing yet, else straight to the
    // total; the charges of the vertices are added at the end.
    if (Vertices[b].Dist == 0) {
      Vertices[b].Dist = best;
    } else {
      Total += best;
    }
    const std::int32_t old = Vertices[b].Pred;
    const std::int32_t merged = Vertices[a].Pred;
    for (int k = 0; k < VertexCount; ++k) {
      if (Vertices[k].Pred == old) {
        Vertices[k].Pred = merged;
      }
    }
    TreeEdges.emplace_back(a, b);
    DrawEdge(true, a, b);
  }
  for (int v = 0; v < VertexCount; ++v) {
    DrawVertex(v, VertexFont.Color);
    Total += Vertices[v].Dist;
  }
  return Total;
}
