// Walking a recorded path back along the vertices' Pred fields.
#include "algorithms/path_walk.h"

#include "model/poly_graph.h"

std::vector<int> WalkBack(const PolyGraph& graph, int v) {
  std::vector<int> walk;
  if (v < 0 || v >= graph.VertexCount) {
    return walk;
  }
  walk.push_back(v);
  for (int step = 0; step < graph.VertexCount; ++step) {
    const int u = graph.Vertices[v].Pred;
    if (u < 0 || u >= graph.VertexCount) {
      break;
    }
    walk.push_back(u);
    v = u;
  }
  return walk;
}
