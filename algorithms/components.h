// The components of a graph, as a value: the connected components of an undirected graph, the
// strongly connected components of a digraph (with the number of its weakly connected ones),
// each component with its vertices, numbered in the order of their smallest vertex.
#pragma once

#include <vector>

class PolyGraph;

// One component found: its number from 0 and its vertices in increasing number.
struct ComponentStep {
  int Component = 0;
  std::vector<int> Vertices;
};

struct ComponentsResult {
  bool Strong = false;  // strongly connected components of a digraph
  int Count = 0;
  std::vector<int> Component;  // per vertex, the number of its component from 0
  int WeakCount = 0;           // a digraph's weakly connected components; Count when undirected
  // One per component, in the order of their numbers.
  std::vector<ComponentStep> Steps;
};

// Empty (no components) when the graph is not Ready.
ComponentsResult Components(const PolyGraph& graph);
