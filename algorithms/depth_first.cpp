// Depth-first search from one vertex, neighbours in increasing number.
#include "algorithms/depth_first.h"

#include "algorithms/graph_arcs.h"
#include "model/poly_graph.h"

// Follows each arc as deep as it leads before trying the next, on an explicit stack of frames
// instead of recursive calls. One clock stamps both entries and exits, and a discovery time of 0
// marks a vertex as unseen. TreeArcs needs only the finished Order and Pred.
std::vector<std::pair<int, int>> DepthFirstResult::TreeArcs() const {
  std::vector<std::pair<int, int>> arcs;
  for (const int v : Order) {
    const int p = Pred[static_cast<std::size_t>(v)];
    if (p >= 0) {
      arcs.emplace_back(p, v);
    }
  }
  return arcs;
}

DepthFirstResult DepthFirst(const PolyGraph& graph, int start) {
  DepthFirstResult result;
  if (!HasVertex(graph, start)) {
    return result;
  }
  const auto arcs = OutgoingArcs(graph);
  const auto n = static_cast<std::size_t>(graph.VertexCount);
  result.Start = start;
  result.Pred.assign(n, -1);
  result.Discovered.assign(n, 0);
  result.Finished.assign(n, 0);
  // The recursion kept by hand: each frame is a vertex and the next of its arcs to try.
  struct Frame {
    int Vertex;
    std::size_t Next;
  };
  std::vector<Frame> frames;
  int time = 0;
  const auto stackOf = [&frames] {
    std::vector<int> stack;
    for (const Frame& f : frames) {
      stack.push_back(f.Vertex);
    }
    return stack;
  };
  // The frame is pushed before stackOf runs, so the recorded stack already ends with v.
  const auto enter = [&](int v, int pred) {
    result.Discovered[static_cast<std::size_t>(v)] = ++time;
    result.Pred[static_cast<std::size_t>(v)] = pred;
    result.Order.push_back(v);
    frames.push_back(Frame{v, 0});
    result.Steps.push_back(DepthFirstStep{v, false, time, pred, stackOf()});
  };
  enter(start, -1);
  while (!frames.empty()) {
    Frame& top = frames.back();
    const auto& out = arcs[static_cast<std::size_t>(top.Vertex)];
    if (top.Next < out.size()) {
      // Next advances before enter is called, because the push there may move the frames and leave
      // top dangling. The loop then fetches top afresh.
      const int u = out[top.Next++].To;
      if (result.Discovered[static_cast<std::size_t>(u)] == 0) {
        enter(u, top.Vertex);
      }
      continue;
    }
    // Copied out because pop_back destroys the frame top refers to.
    const int v = top.Vertex;
    frames.pop_back();
    // For a single arc from 0 to 1, vertex 0 gets the times 1 and 4, and vertex 1 the times 2 and
    // 3.
    result.Finished[static_cast<std::size_t>(v)] = ++time;
    result.Finish.push_back(v);
    result.Steps.push_back(
        DepthFirstStep{v, true, time, result.Pred[static_cast<std::size_t>(v)], stackOf()});
  }
  return result;
}
