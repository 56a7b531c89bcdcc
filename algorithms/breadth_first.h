// Breadth-first search from one vertex, as a value: the visit order, each vertex's predecessor
// and level, and every vertex taken from the queue, for the protocol and its replay.
#pragma once

#include <vector>

class PolyGraph;

// One vertex taken from the queue: the vertices first seen from it and the queue after it.
struct BreadthFirstStep {
  int Vertex = 0;
  int Level = 0;
  int Pred = -1;                // -1 for the start
  std::vector<int> Discovered;  // in increasing number
  std::vector<int> Queue;       // after the step, its front first
};

struct BreadthFirstResult {
  int Start = -1;
  std::vector<int> Order;  // the reached vertices in visit order, the start first
  std::vector<int> Pred;   // per vertex; -1 for the start and the unreached
  std::vector<int> Level;  // per vertex; -1 for the unreached
  std::vector<BreadthFirstStep> Steps;
  // The arcs from each reached vertex's predecessor, in visit order.
  std::vector<std::pair<int, int>> TreeArcs() const;
};

// Neighbours in increasing number; empty when the start lies outside the graph.
BreadthFirstResult BreadthFirst(const PolyGraph& graph, int start);
