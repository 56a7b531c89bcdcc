// The shortest distances between all pairs of vertices (Floyd-Warshall), as a value: the
// matrix, and after each intermediate vertex the cells it improved.
#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

class PolyGraph;

// A distance for a pair without a path.
inline constexpr std::int64_t NoPath = std::numeric_limits<std::int64_t>::max();

using DistanceMatrix = std::vector<std::vector<std::int64_t>>;

// The paths through the vertices up to Intermediate considered.
struct DistanceStep {
  int Intermediate = 0;
  std::vector<std::pair<int, int>> Improved;  // (from, to), row by row
  DistanceMatrix Matrix;                      // after the step
};

struct AllDistancesResult {
  DistanceMatrix Initial;           // the arcs alone: 0 on the diagonal, the capacity, or NoPath
  DistanceMatrix Matrix;            // the shortest distances
  std::vector<DistanceStep> Steps;  // one per vertex, in increasing number
  // The matrix after the first `steps` steps; Matrix from the number of steps up.
  const DistanceMatrix& MatrixAfter(std::size_t steps) const;
};

// Arcs measured by their capacity; empty when the graph is not Ready.
AllDistancesResult AllDistances(const PolyGraph& graph);
