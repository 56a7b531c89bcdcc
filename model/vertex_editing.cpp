// Removing a vertex: the rows and columns of the matrices close up over it.
#include "model/vertex_editing.h"

#include "model/poly_graph.h"

bool RemoveVertex(PolyGraph& graph, int v) {
  const int n = graph.VertexCount;
  if (v < 0 || v >= n) {
    return false;
  }
  // Copies a matrix without row and column v. The target indices advance only past kept cells, so
  // with n = 4 and v = 1 the old cell [2][3] lands in [1][2].
  const auto without = [n, v](const ContMatrix& m) {
    ContMatrix kept;
    kept.Resize(n - 1);
    for (int i = 0, row = 0; i < n; ++i) {
      if (i == v) {
        continue;
      }
      for (int j = 0, column = 0; j < n; ++j) {
        if (j != v) {
          kept[row][column++] = m[i][j];
        }
      }
      ++row;
    }
    return kept;
  };
  const ContMatrix weights = without(graph.Weights);
  const ContMatrix costs = without(graph.Costs);
  // All three tables are copied before the count changes, so the result does not depend on what
  // SetVertexCount does to them.
  VertexTable vertices = graph.Vertices;
  graph.SetVertexCount(n - 1);
  for (int u = v; u < n - 1; ++u) {
    vertices[u] = vertices[u + 1];
  }
  graph.Vertices = vertices;
  graph.Weights = weights;
  graph.Costs = costs;
  int edges = 0;
  for (int i = 0; i < n - 1; ++i) {
    for (int j = 0; j < n - 1; ++j) {
      // An undirected edge fills two mirrored cells, so only the one above the diagonal counts; a
      // directed graph counts both.
      if (!PolyGraph::IsMissingWeight(weights[i][j], true) && (!graph.Undirected || j > i)) {
        ++edges;
      }
    }
  }
  graph.EdgeCount = edges;
  // Indices after v have shifted, so a kept selection could name another vertex.
  graph.SelFirst = -1;
  graph.SelSecond = -1;
  graph.ComputeExtents();
  return true;
}
