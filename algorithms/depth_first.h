// Depth-first search from one vertex, as a value: the discovery and finishing orders, each
// vertex's predecessor and its discovery and finishing times, and every entry and exit of the
// recursion for the protocol and its replay.
#pragma once

#include <vector>

class PolyGraph;

// A vertex entered (discovered) or left (finished) at a time from 1 up.
struct DepthFirstStep {
  int Vertex = 0;
  bool Finished = false;
  int Time = 0;
  int Pred = -1;           // -1 for the start
  std::vector<int> Stack;  // the recursion after the step, the start first
};

struct DepthFirstResult {
  int Start = -1;
  std::vector<int> Order;       // discovery order, the start first
  std::vector<int> Finish;      // finishing order, the start last
  std::vector<int> Pred;        // per vertex; -1 for the start and the unreached
  std::vector<int> Discovered;  // per vertex, its discovery time; 0 for the unreached
  std::vector<int> Finished;    // per vertex, its finishing time; 0 for the unreached
  std::vector<DepthFirstStep> Steps;
  // The arcs from each reached vertex's predecessor, in discovery order.
  std::vector<std::pair<int, int>> TreeArcs() const;
};

// Neighbours in increasing number; empty when the start lies outside the graph.
DepthFirstResult DepthFirst(const PolyGraph& graph, int start);
