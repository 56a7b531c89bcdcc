// The arcs of a graph as the traversals read them: for each vertex the vertices it leads to in
// increasing number, with the capacity of the arc. A digraph's arcs in their direction, an
// undirected graph's edges both ways.
#pragma once

#include <cstdint>
#include <vector>

class PolyGraph;

struct ArcTo {
  int To = 0;
  std::int64_t Weight = 0;  // the capacity, 1 to MaxWeight
};

// One list per vertex; empty when the graph is not Ready.
std::vector<std::vector<ArcTo>> OutgoingArcs(const PolyGraph& graph);

// The vertices each vertex is entered from, in increasing number (the reverse of
// OutgoingArcs; the same lists in an undirected graph).
std::vector<std::vector<ArcTo>> IncomingArcs(const PolyGraph& graph);

// True when the graph has the vertex v.
bool HasVertex(const PolyGraph& graph, int v);
