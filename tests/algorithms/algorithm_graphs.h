// Small graphs for the algorithm tests, written with vertex numbers from 1 as the user sees
// them on the picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/poly_graph.h"

// An arc (or, in an undirected graph, an edge) from `from` to `to`, numbered from 1.
struct Arc {
  int from = 0;
  int to = 0;
  std::int32_t weight = 0;
  std::int32_t cost = 0;
};

// A graph of n vertices on a circle, Ready, with the given arcs; every other weight cell holds
// NoEdge and every other cost 0, as after reading a file.
inline PolyGraph MakeGraph(int n, bool undirected, const std::vector<Arc>& arcs) {
  PolyGraph graph;
  graph.Undirected = undirected;
  graph.SetVertexCount(n);
  const int centres[10][2] = {{200, 40},  {320, 80}, {380, 190}, {340, 300}, {240, 360},
                              {140, 360}, {50, 300}, {20, 190},  {70, 80},   {120, 200}};
  for (int v = 0; v < n; ++v) {
    graph.Vertices[v].X = centres[v][0];
    graph.Vertices[v].Y = centres[v][1];
    for (int u = 0; u < n; ++u) {
      graph.Weights[v][u] = NoEdge;
    }
  }
  for (const Arc& arc : arcs) {
    graph.SetEdge(arc.from - 1, arc.to - 1, arc.weight, arc.cost);
  }
  graph.HasCosts = true;
  graph.ComputeExtents();
  return graph;
}

// Vertices numbered from 1, as the user sees them.
inline std::vector<int> Shown(const std::vector<int>& vertices) {
  std::vector<int> shown;
  for (const int v : vertices) {
    shown.push_back(v + 1);
  }
  return shown;
}
