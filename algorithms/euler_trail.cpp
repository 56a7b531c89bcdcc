// An Euler cycle or path by Hierholzer's method.
#include "algorithms/euler_trail.h"

#include "algorithms/graph_arcs.h"
#include "model/poly_graph.h"

// Checks first that a trail can exist, by connectedness and then by degrees, and only then walks
// the edges. The walk goes forward until it is stuck and backs up to vertices with unused edges,
// which splices detours into the trail. Edges pairs up neighbouring entries of Trail, so an empty
// trail gives no edges.
std::vector<std::pair<int, int>> EulerTrailResult::Edges() const {
  std::vector<std::pair<int, int>> edges;
  for (std::size_t i = 1; i < Trail.size(); ++i) {
    edges.emplace_back(Trail[i - 1], Trail[i]);
  }
  return edges;
}

namespace {

// True when every vertex with an edge lies in one piece, edges read both ways.
bool EdgesConnected(const std::vector<std::vector<ArcTo>>& out,
                    const std::vector<std::vector<ArcTo>>& in, int first) {
  const std::size_t n = out.size();
  std::vector<bool> seen(n, false);
  std::vector<int> stack{first};
  seen[static_cast<std::size_t>(first)] = true;
  while (!stack.empty()) {
    const auto v = static_cast<std::size_t>(stack.back());
    stack.pop_back();
    // Following arcs against their direction too is enough here, since the degree checks in
    // EulerTrail settle whether the directions allow a trail.
    for (const auto* list : {&out[v], &in[v]}) {
      for (const ArcTo& arc : *list) {
        if (!seen[static_cast<std::size_t>(arc.To)]) {
          seen[static_cast<std::size_t>(arc.To)] = true;
          stack.push_back(arc.To);
        }
      }
    }
  }
  // Vertices without edges are ignored: a trail over the edges need not visit them.
  for (std::size_t v = 0; v < n; ++v) {
    if (!seen[v] && (!out[v].empty() || !in[v].empty())) {
      return false;
    }
  }
  return true;
}

}  // namespace

EulerTrailResult EulerTrail(const PolyGraph& graph, int start) {
  EulerTrailResult result;
  if (!graph.Ready) {
    return result;
  }
  const auto out = OutgoingArcs(graph);
  const auto in = IncomingArcs(graph);
  const int n = static_cast<int>(out.size());
  const auto at = [](int v) { return static_cast<std::size_t>(v); };
  int first = -1;
  for (int v = 0; v < n && first < 0; ++v) {
    if (!out[at(v)].empty() || !in[at(v)].empty()) {
      first = v;
    }
  }
  // The default result already says NoEdges. Returning here also keeps -1 from being used as an
  // index in EdgesConnected.
  if (first < 0) {
    return result;
  }
  if (!EdgesConnected(out, in, first)) {
    result.Reason = EulerReason::NotConnected;
    return result;
  }
  // The trail's first vertex: the odd (or surplus) one where there are two.
  int from = HasVertex(graph, start) && !out[at(start)].empty() ? start : first;
  if (graph.Undirected) {
    std::vector<int> odd;
    for (int v = 0; v < n; ++v) {
      if (out[at(v)].size() % 2 == 1) {
        odd.push_back(v);
      }
    }
    // The number of odd vertices is always even, so past this check there are none or exactly two.
    // They were collected in ascending order, which makes the front one the smaller.
    if (odd.size() > 2) {
      result.Reason = EulerReason::OddVertices;
      result.Count = static_cast<int>(odd.size());
      return result;
    }
    result.Kind = odd.empty() ? EulerKind::Cycle : EulerKind::Path;
    from = odd.empty() ? from : odd.front();
  } else {
    int unbalanced = 0;
    int surplus = -1;
    int deficit = -1;
    bool pathLike = true;
    for (int v = 0; v < n; ++v) {
      const auto outDegree = static_cast<long>(out[at(v)].size());
      const auto inDegree = static_cast<long>(in[at(v)].size());
      if (outDegree == inDegree) {
        continue;
      }
      ++unbalanced;
      // A path needs one vertex with an extra outgoing arc and one with an extra incoming arc. The
      // arcs 0 to 1 and 1 to 2 make 0 the surplus and 2 the deficit; a second surplus or a
      // difference of 2 clears pathLike.
      if (outDegree - inDegree == 1 && surplus < 0) {
        surplus = v;
      } else if (inDegree - outDegree == 1 && deficit < 0) {
        deficit = v;
      } else {
        pathLike = false;
      }
    }
    if (unbalanced != 0 && (unbalanced != 2 || !pathLike)) {
      result.Reason = EulerReason::Unbalanced;
      result.Count = unbalanced;
      return result;
    }
    result.Kind = unbalanced == 0 ? EulerKind::Cycle : EulerKind::Path;
    from = unbalanced == 0 ? from : surplus;
  }
  result.Reason = EulerReason::Exists;

  // used[v][k]: the k-th arc out of v is walked; an undirected edge is marked at both ends.
  std::vector<std::vector<bool>> used(at(n));
  for (int v = 0; v < n; ++v) {
    used[at(v)].assign(out[at(v)].size(), false);
  }
  const auto markUsed = [&](int v, int u) {
    for (std::size_t k = 0; k < out[at(v)].size(); ++k) {
      if (out[at(v)][k].To == u) {
        used[at(v)][k] = true;
      }
    }
  };
  // Each vertex keeps its position between visits, so its arc list is scanned only once over the
  // whole walk.
  std::vector<std::size_t> next(at(n), 0);
  std::vector<int> stack{from};
  std::vector<int> reversed;
  while (!stack.empty()) {
    const int v = stack.back();
    auto& k = next[at(v)];
    // An undirected edge may have been used from its other end, so marked entries can lie ahead of
    // the position.
    while (k < out[at(v)].size() && used[at(v)][k]) {
      ++k;
    }
    if (k < out[at(v)].size()) {
      const int u = out[at(v)][k].To;
      used[at(v)][k] = true;
      if (graph.Undirected) {
        markUsed(u, v);
      }
      stack.push_back(u);
      result.Steps.push_back(EulerStep{false, v, u});
      continue;
    }
    stack.pop_back();
    // Vertices are collected as they get stuck, last one first. With arcs 0-1, 1-0, 1-2 and 2-1
    // from 0, the walk sticks at 0, returns to 1 and takes the detour over 2; this collects 0, 1,
    // 2, 1, 0.
    reversed.push_back(v);
    result.Steps.push_back(EulerStep{true, v, v});
  }
  result.Trail.assign(reversed.rbegin(), reversed.rend());
  return result;
}
