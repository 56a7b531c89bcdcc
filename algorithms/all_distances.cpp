// The shortest distances between all pairs (Floyd-Warshall), in 64 bits: ten capacities of
// up to MaxWeight cannot overflow them.
#include "algorithms/all_distances.h"

#include "algorithms/graph_arcs.h"
#include "model/poly_graph.h"

// Relaxes all pairs through one intermediate vertex after another and stores a full copy of the
// matrix after each, so a lookup by step count needs no recomputing. The reference returned points
// into the result and lives no longer than it. With steps 2 the lookup reads Steps[1].
const DistanceMatrix& AllDistancesResult::MatrixAfter(std::size_t steps) const {
  if (steps == 0) {
    return Initial;
  }
  if (steps >= Steps.size()) {
    return Matrix;
  }
  return Steps[steps - 1].Matrix;
}

AllDistancesResult AllDistances(const PolyGraph& graph) {
  AllDistancesResult result;
  if (!graph.Ready) {
    return result;
  }
  const auto arcs = OutgoingArcs(graph);
  const std::size_t n = arcs.size();
  DistanceMatrix d(n, std::vector<std::int64_t>(n, NoPath));
  for (std::size_t v = 0; v < n; ++v) {
    d[v][v] = 0;
    for (const ArcTo& arc : arcs[v]) {
      d[v][static_cast<std::size_t>(arc.To)] = arc.Weight;
    }
  }
  result.Initial = d;
  for (std::size_t k = 0; k < n; ++k) {
    DistanceStep step;
    step.Intermediate = static_cast<int>(k);
    for (std::size_t i = 0; i < n; ++i) {
      // Besides saving a useless row, this keeps NoPath, the largest 64-bit value, out of the sum
      // below, where it would overflow.
      if (d[i][k] == NoPath) {
        continue;
      }
      for (std::size_t j = 0; j < n; ++j) {
        // Working in place is sound while d[k][k] is 0: row k and column k then stay fixed during
        // step k.
        if (d[k][j] != NoPath && d[i][k] + d[k][j] < d[i][j]) {
          d[i][j] = d[i][k] + d[k][j];
          step.Improved.emplace_back(static_cast<int>(i), static_cast<int>(j));
        }
      }
    }
    step.Matrix = d;
    result.Steps.push_back(std::move(step));
  }
  result.Matrix = std::move(d);
  return result;
}
