// What the graph-file fuzz targets share: a failed check stops the run with a saved input,
// and the graph a load starts from.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "model/poly_graph.h"

inline void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

// A graph with content a refused load must leave alone, and fields the file does not hold.
inline PolyGraph StartingGraph() {
  PolyGraph g;
  g.Undirected = true;
  g.AddVertex(10, 20);
  g.AddVertex(30, 40);
  g.ComputeExtents();
  g.SetEdge(0, 1, 5, 1);
  g.SelFirst = 1;
  g.DisplayMode = CostView;
  return g;
}

// Whether a graph is still the starting graph, as a refused load must leave it.
inline bool StillStartingGraph(const PolyGraph& g) {
  const PolyGraph untouched = StartingGraph();
  return g.Weights == untouched.Weights && g.VertexCount == untouched.VertexCount &&
         g.Vertices == untouched.Vertices && g.SelFirst == untouched.SelFirst &&
         g.Costs == untouched.Costs && g.Undirected == untouched.Undirected;
}
