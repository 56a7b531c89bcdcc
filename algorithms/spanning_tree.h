// The minimum spanning tree (Kruskal's method), as a value: the tree and every edge the method
// considered on the way.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class PolyGraph;

// One edge considered: taken into the tree, or refused because it would close a cycle.
struct TreeStep {
  std::pair<int, int> Edge;  // lower vertex first
  std::int32_t Weight = 0;
  bool Taken = false;
  std::int64_t RunningWeight = 0;  // of the edges taken so far, this one included
};

struct SpanningTreeResult {
  // The total weight of the chosen edges; a graph that falls apart gets a forest.
  int Weight = 0;
  std::vector<std::pair<int, int>> Edges;  // in the order chosen, lower vertex first
  // The edges in order of rising weight (ties: lower row, then lower column) until the tree
  // is complete, or all of them when the graph falls apart.
  std::vector<TreeStep> Steps;
  // The tree each vertex ends in, named by one of its vertices; empty when nothing was
  // computed (a single vertex, a graph that is not Ready).
  std::vector<int> Component;
};

// The minimum spanning tree of the graph's weights.
SpanningTreeResult SpanningTree(const PolyGraph& graph);
