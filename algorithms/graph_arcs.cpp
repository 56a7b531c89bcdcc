// The arcs of a graph as lists of neighbours, for the traversals.
#include "algorithms/graph_arcs.h"

#include "model/poly_graph.h"

namespace {

// An undirected graph keeps both cells of an edge alike; its cell above the diagonal is read.
bool Joins(const PolyGraph& graph, int from, int to) {
  // Loops are dropped here, so a value on the diagonal never becomes an arc in either list.
  if (from == to) {
    return false;
  }
  if (graph.Undirected) {
    const int low = from < to ? from : to;
    const int high = from < to ? to : from;
    return !PolyGraph::IsMissingWeight(graph.Weights[low][high], true);
  }
  return !PolyGraph::IsMissingWeight(graph.Weights[from][to], true);
}

// Mirrors the choice of cell in Joins: for an undirected edge from 3 to 1 both read Weights[1][3].
// The value is a capacity only where Joins holds.
std::int64_t Capacity(const PolyGraph& graph, int from, int to) {
  if (graph.Undirected && from > to) {
    return graph.Weights[to][from];
  }
  return graph.Weights[from][to];
}

}  // namespace

bool HasVertex(const PolyGraph& graph, int v) {
  return graph.Ready && v >= 0 && v < graph.VertexCount;
}

// Scanning u upwards yields each neighbour at most once and in ascending order, which the searches
// rely on for their order of visits.
std::vector<std::vector<ArcTo>> OutgoingArcs(const PolyGraph& graph) {
  std::vector<std::vector<ArcTo>> arcs;
  if (!graph.Ready) {
    return arcs;
  }
  const int n = graph.VertexCount;
  arcs.resize(static_cast<std::size_t>(n));
  for (int v = 0; v < n; ++v) {
    for (int u = 0; u < n; ++u) {
      if (Joins(graph, v, u)) {
        arcs[static_cast<std::size_t>(v)].push_back(ArcTo{u, Capacity(graph, v, u)});
      }
    }
  }
  return arcs;
}

// Here To names the tail of the arc, the vertex it comes from. For an undirected graph the lists
// equal those of OutgoingArcs.
std::vector<std::vector<ArcTo>> IncomingArcs(const PolyGraph& graph) {
  std::vector<std::vector<ArcTo>> arcs;
  if (!graph.Ready) {
    return arcs;
  }
  const int n = graph.VertexCount;
  arcs.resize(static_cast<std::size_t>(n));
  for (int v = 0; v < n; ++v) {
    for (int u = 0; u < n; ++u) {
      if (Joins(graph, u, v)) {
        arcs[static_cast<std::size_t>(v)].push_back(ArcTo{u, Capacity(graph, u, v)});
      }
    }
  }
  return arcs;
}
