// Topological order (Kahn's method) and the critical path of an acyclic digraph.
#include "algorithms/critical_path.h"

#include <algorithm>
#include <deque>
#include <set>

#include "algorithms/graph_arcs.h"
#include "model/poly_graph.h"

namespace {

std::size_t At(int v) {
  return static_cast<std::size_t>(v);
}

// The shortest cycle through the smallest vertex of `left` that lies on one, by breadth-first
// search from it with neighbours in increasing number; among the vertices Kahn's method could
// not take there always is one.
std::vector<int> FindCycle(const std::vector<std::vector<ArcTo>>& out,
                           const std::vector<bool>& left) {
  const int n = static_cast<int>(out.size());
  for (int v = 0; v < n; ++v) {
    if (!left[At(v)]) {
      continue;
    }
    std::vector<int> pred(At(n), -2);
    std::deque<int> queue{v};
    while (!queue.empty()) {
      const int w = queue.front();
      queue.pop_front();
      for (const ArcTo& arc : out[At(w)]) {
        if (!left[At(arc.To)]) {
          continue;
        }
        if (arc.To == v) {
          std::vector<int> cycle{v};
          for (int x = w; x != v; x = pred[At(x)]) {
            cycle.push_back(x);
          }
          cycle.push_back(v);
          std::reverse(cycle.begin() + 1, cycle.end() - 1);
          return cycle;
        }
        if (pred[At(arc.To)] == -2) {
          pred[At(arc.To)] = w;
          queue.push_back(arc.To);
        }
      }
    }
  }
  return {};
}

}  // namespace

TopologicalResult TopologicalOrder(const PolyGraph& graph, int start, int end) {
  TopologicalResult result;
  if (!graph.Ready || graph.Undirected) {
    result.Refused = true;
    return result;
  }
  const auto out = OutgoingArcs(graph);
  const auto in = IncomingArcs(graph);
  const int n = static_cast<int>(out.size());
  const bool ends = HasVertex(graph, start) && HasVertex(graph, end);
  std::vector<std::optional<std::int64_t>> earliest(At(n));
  if (ends) {
    result.Start = start;
    result.End = end;
    earliest[At(start)] = 0;
  }
  std::vector<std::size_t> waiting(At(n));
  std::set<int> ready;
  for (int v = 0; v < n; ++v) {
    waiting[At(v)] = in[At(v)].size();
    if (waiting[At(v)] == 0) {
      ready.insert(v);
    }
  }
  std::vector<bool> left(At(n), true);
  while (!ready.empty()) {
    TopologicalStep step;
    step.ReadyBefore.assign(ready.begin(), ready.end());
    const int v = *ready.begin();
    ready.erase(ready.begin());
    left[At(v)] = false;
    result.Order.push_back(v);
    // Every arc into v comes from a vertex already taken, so its earliest time is final; of
    // arcs giving the same time, the one from the smallest vertex is named.
    for (const ArcTo& arc : in[At(v)]) {
      if (v != start && earliest[At(arc.To)]) {
        const std::int64_t t = *earliest[At(arc.To)] + arc.Weight;
        if (!earliest[At(v)] || t > *earliest[At(v)] ||
            (t == *earliest[At(v)] && arc.To < step.EarliestFrom)) {
          earliest[At(v)] = t;
          step.EarliestFrom = arc.To;
          step.Duration = arc.Weight;
        }
      }
    }
    for (const ArcTo& arc : out[At(v)]) {
      if (--waiting[At(arc.To)] == 0) {
        ready.insert(arc.To);
      }
    }
    step.Vertex = v;
    step.Ready.assign(ready.begin(), ready.end());
    step.Earliest = earliest[At(v)];
    result.Steps.push_back(std::move(step));
  }
  if (static_cast<int>(result.Order.size()) < n) {
    result.Cycle = FindCycle(out, left);
    return result;
  }
  result.Acyclic = true;
  if (!ends) {
    return result;
  }
  if (!earliest[At(end)]) {
    result.EndUnreached = true;
    return result;
  }
  CriticalPath critical;
  critical.Start = start;
  critical.End = end;
  critical.Length = *earliest[At(end)];
  // The longest remaining way from each vertex to the end, in reverse order.
  std::vector<std::optional<std::int64_t>> toEnd(At(n));
  toEnd[At(end)] = 0;
  for (auto it = result.Order.rbegin(); it != result.Order.rend(); ++it) {
    const int v = *it;
    if (v == end) {
      continue;
    }
    for (const ArcTo& arc : out[At(v)]) {
      if (toEnd[At(arc.To)]) {
        const std::int64_t t = *toEnd[At(arc.To)] + arc.Weight;
        toEnd[At(v)] = std::max(toEnd[At(v)].value_or(t), t);
      }
    }
  }
  critical.Latest.resize(At(n));
  for (int v = 0; v < n; ++v) {
    if (toEnd[At(v)]) {
      critical.Latest[At(v)] = critical.Length - *toEnd[At(v)];
    }
  }
  // Only the ways from the start count: a vertex the start does not reach has no earliest
  // time; and no time beyond the end, which closes the plan.
  critical.Earliest = earliest;
  for (int v = 0; v < n; ++v) {
    for (const ArcTo& arc : out[At(v)]) {
      if (earliest[At(v)] && critical.Latest[At(arc.To)] && v != end) {
        critical.Slacks.push_back(
            ArcSlack{v, arc.To, *critical.Latest[At(arc.To)] - *earliest[At(v)] - arc.Weight});
      }
    }
  }
  // The smallest next vertex with no slack at each step.
  critical.Path.push_back(start);
  for (int v = start, guard = 0; v != end && guard < n; ++guard) {
    for (const ArcTo& arc : out[At(v)]) {
      if (critical.Latest[At(arc.To)] &&
          *earliest[At(v)] + arc.Weight == *critical.Latest[At(arc.To)] &&
          *earliest[At(arc.To)] == *critical.Latest[At(arc.To)]) {
        v = arc.To;
        break;
      }
    }
    critical.Path.push_back(v);
  }
  result.Critical = std::move(critical);
  return result;
}
