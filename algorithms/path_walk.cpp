// Walking a recorded path back along a table of predecessors.
#include "algorithms/path_walk.h"

#include <algorithm>

std::vector<int> PathTo(const std::vector<int>& pred, int v) {
  std::vector<int> path;
  const int size = static_cast<int>(pred.size());
  if (v < 0 || v >= size) {
    return path;
  }
  path.push_back(v);
  // A path without a cycle takes at most size - 1 steps, so this bound cuts short only cyclic
  // entries.
  for (int step = 0; step < size; ++step) {
    const int u = pred[static_cast<std::size_t>(v)];
    if (u < 0 || u >= size) {
      break;
    }
    path.push_back(u);
    v = u;
  }
  // With pred {-1, 2, 0} and v = 1 the walk collects 1, 2, 0, reversed to 0, 2, 1.
  std::reverse(path.begin(), path.end());
  return path;
}
