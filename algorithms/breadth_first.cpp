// Breadth-first search from one vertex, neighbours in increasing number.
#include "algorithms/breadth_first.h"

#include <deque>

#include "algorithms/graph_arcs.h"
#include "model/poly_graph.h"

// Visits vertices in the order a first-in, first-out queue yields them, which makes Level the
// smallest number of arcs from the start. Level also serves as the visited mark, with -1 meaning
// unseen. TreeArcs reads Order and Pred afterwards and skips the start, whose Pred is -1.
std::vector<std::pair<int, int>> BreadthFirstResult::TreeArcs() const {
  std::vector<std::pair<int, int>> arcs;
  for (const int v : Order) {
    const int p = Pred[static_cast<std::size_t>(v)];
    if (p >= 0) {
      arcs.emplace_back(p, v);
    }
  }
  return arcs;
}

BreadthFirstResult BreadthFirst(const PolyGraph& graph, int start) {
  BreadthFirstResult result;
  if (!HasVertex(graph, start)) {
    return result;
  }
  const auto arcs = OutgoingArcs(graph);
  const auto n = static_cast<std::size_t>(graph.VertexCount);
  result.Start = start;
  result.Pred.assign(n, -1);
  result.Level.assign(n, -1);
  std::deque<int> queue{start};
  result.Level[static_cast<std::size_t>(start)] = 0;
  while (!queue.empty()) {
    const int v = queue.front();
    queue.pop_front();
    result.Order.push_back(v);
    BreadthFirstStep step;
    step.Vertex = v;
    step.Level = result.Level[static_cast<std::size_t>(v)];
    step.Pred = result.Pred[static_cast<std::size_t>(v)];
    for (const ArcTo& arc : arcs[static_cast<std::size_t>(v)]) {
      const auto u = static_cast<std::size_t>(arc.To);
      // Marking a vertex when it joins the queue, not when it leaves, keeps it from being queued
      // twice. If 0 leads to 1 and 2, and both lead to 3, then 3 gets level 2 and predecessor 1.
      if (result.Level[u] < 0) {
        result.Level[u] = step.Level + 1;
        result.Pred[u] = v;
        queue.push_back(arc.To);
        step.Discovered.push_back(arc.To);
      }
    }
    step.Queue.assign(queue.begin(), queue.end());
    result.Steps.push_back(std::move(step));
  }
  return result;
}
