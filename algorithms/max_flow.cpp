// Maximum flow (Ford-Fulkerson with breadth-first augmenting paths).
#include <algorithm>
#include <cstdint>

#include "algorithms/path_walk.h"
#include "model/poly_graph.h"

namespace {

// Marks of the breadth-first search.
constexpr std::uint8_t NotFound = 0;
constexpr std::uint8_t Queued = 1;
constexpr std::uint8_t Taken = 2;

// The capacity of the arc (u, v): its weight when that is a legal one, else 0. Values above
// MaxWeight mean "no arc" and carry nothing.
std::int64_t Capacity(const PolyGraph& graph, int u, int v) {
  const std::int32_t weight = graph.Weights[u][v];
  return PolyGraph::IsMissingWeight(weight, true) ? 0 : weight;
}

// What the pair (u, v) can still take. The flow matrix is skew-symmetric, so for the reverse
// of an arc that carries flow this is the flow that may be sent back.
std::int64_t Residual(const PolyGraph& graph, int u, int v) {
  return Capacity(graph, u, v) - graph.Flows[u][v];
}

}  // namespace

void PolyGraph::QueuePush(int v) {
  const auto tail = static_cast<std::size_t>(Target);
  if (tail >= Queue.size()) {
    Queue.resize(tail + 1);
  }
  Queue[tail] = v;
  ++Target;
  Vertices[v].Mark = Queued;
}

int PolyGraph::QueuePop() {
  const auto head = static_cast<std::size_t>(QueueHead);
  if (QueueHead < 0 || head >= Queue.size()) {
    return -1;
  }
  const int v = Queue[head];
  ++QueueHead;
  Vertices[v].Mark = Taken;
  return v;
}

bool PolyGraph::FindAugmentingPath(int source, int sink) {
  if (source < 0 || source >= VertexCount || sink < 0 || sink >= VertexCount) {
    return false;
  }
  for (int v = 0; v < VertexCount; ++v) {
    Vertices[v].Mark = NotFound;
  }
  QueueHead = 0;
  Target = 0;
  QueuePush(source);
  Vertices[source].Pred = -1;
  // The queue is emptied even after the sink is found; each vertex enters it once.
  while (QueueHead != Target) {
    const int u = QueuePop();
    for (int v = 0; v < VertexCount; ++v) {
      if (Vertices[v].Mark == NotFound && Residual(*this, u, v) > 0) {
        QueuePush(v);
        Vertices[v].Pred = u;
      }
    }
  }
  return Vertices[sink].Mark == Taken;
}

int PolyGraph::MaxFlow(int source, int sink) {
  std::int64_t total = 0;
  if (!Ready || VertexCount < 2 || source == sink) {
    return 0;
  }
  Queue.assign(static_cast<std::size_t>(VertexCount + 2), 0);
  FillMatrix(Flows, 0);
  while (FindAugmentingPath(source, sink)) {
    const std::vector<int> walk = WalkBack(*this, sink);
    std::int64_t d = NoEdge;
    for (std::size_t k = 1; k < walk.size(); ++k) {
      d = std::min(d, Residual(*this, walk[k], walk[k - 1]));
    }
    for (std::size_t k = 1; k < walk.size(); ++k) {
      const int u = walk[k];
      const int v = walk[k - 1];
      Flows[u][v] = static_cast<std::int32_t>(Flows[u][v] + d);
      Flows[v][u] = static_cast<std::int32_t>(Flows[v][u] - d);
    }
    total += d;
  }
  return static_cast<int>(total);
}
