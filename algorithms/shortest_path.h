// The shortest path from one vertex to another (Dijkstra), as a value: the figure the window
// shows and every step of the search, for the protocol and its replay on the picture.
#pragma once

#include <cstdint>
#include <vector>

#include "model/graph_types.h"

class PolyGraph;

// What the search knows about one vertex.
struct PathLabel {
  std::int32_t Dist = NoEdge;  // best known distance from the start; NoEdge: none known
  int Pred = -1;               // previous vertex on that path; -1 for the start
  bool Permanent = false;      // the distance is final
  bool operator==(const PathLabel& other) const = default;
};

// One vertex made permanent, and the labels of every vertex after that iteration.
struct ShortestPathStep {
  int Vertex = 0;
  std::int32_t Distance = 0;
  int Pred = -1;  // -1 for the start
  std::vector<PathLabel> Labels;
};

struct ShortestPathResult {
  // The distance of the target; 0 when it cannot be reached or nothing was computed, -1 for a
  // target outside the graph.
  int Length = 0;
  int Target = -1;
  // The labels after the search, one per vertex; empty when nothing was computed (fewer than
  // two vertices, a graph that is not Ready, a target outside the graph).
  std::vector<PathLabel> Labels;
  // The vertices in the order they became permanent, the start first. A vertex that cannot be
  // reached never becomes permanent.
  std::vector<ShortestPathStep> Steps;
  // From the start to the target; empty when the target is not reached.
  std::vector<int> Path;
  // The permanent vertices in ascending order; every vertex when nothing was computed.
  std::vector<int> Reached;
};

// The length of the arc row -> col as the search measures it: its weight, in the cost view its
// cost; NoEdge when there is no arc.
std::int32_t ArcLength(const PolyGraph& graph, int row, int col);
// From start to target, arcs measured by ArcLength.
ShortestPathResult ShortestPath(const PolyGraph& graph, int start, int target);
