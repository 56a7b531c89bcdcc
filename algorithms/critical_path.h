// The topological order of a digraph (Kahn's method, the smallest ready vertex first) and its
// critical path from one vertex to another, the capacities taken as durations, as a value: the
// order or one directed cycle, the earliest and latest times, each arc's slack, and every
// vertex taken for the protocol.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class PolyGraph;

// One vertex taken into the order, the vertices ready after it, and its earliest time; the
// vertices ready when it was taken, and the arc its earliest time came along.
struct TopologicalStep {
  int Vertex = 0;
  std::vector<int> Ready;                // in increasing number
  std::optional<std::int64_t> Earliest;  // none when the start does not reach it
  std::vector<int> ReadyBefore;          // itself among them, in increasing number
  int EarliestFrom = -1;      // the tail of that arc; -1 for the start and where there is none
  std::int64_t Duration = 0;  // that arc's capacity
};

struct ArcSlack {
  int From = 0;
  int To = 0;
  std::int64_t Slack = 0;
};

struct CriticalPath {
  int Start = 0;
  int End = 0;
  std::int64_t Length = 0;
  std::vector<int> Path;  // from the start to the end
  // Per vertex: none where the start does not reach it / where it does not reach the end.
  std::vector<std::optional<std::int64_t>> Earliest;
  std::vector<std::optional<std::int64_t>> Latest;
  // Every arc on some path from the start to the end, row by row.
  std::vector<ArcSlack> Slacks;
};

struct TopologicalResult {
  bool Refused = false;  // an undirected graph, or one that is not Ready
  int Start = -1;        // the ends asked for; -1 where one lies outside the graph
  int End = -1;
  bool Acyclic = false;
  std::vector<int> Order;  // the whole order when acyclic; the vertices taken before the cycle
  std::vector<int> Cycle;  // a directed cycle, its first vertex repeated at its end
  std::vector<TopologicalStep> Steps;
  // For an acyclic digraph whose start reaches its end.
  std::optional<CriticalPath> Critical;
  // For an acyclic digraph: the end cannot be reached from the start.
  bool EndUnreached = false;
};

// The critical path is the longest from start to end, the smallest vertex numbers on ties; the
// cycle is the shortest through the smallest vertex that lies on one, the smallest numbers on
// ties.
TopologicalResult TopologicalOrder(const PolyGraph& graph, int start, int end);
