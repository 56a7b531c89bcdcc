// An Euler cycle or path (Hierholzer's method), as a value: the trail that uses every edge
// (arc) once, or why there is none, and every move of the method for the protocol.
#pragma once

#include <utility>
#include <vector>

class PolyGraph;

enum class EulerKind { None, Cycle, Path };

// Why a graph has no Euler trail.
enum class EulerReason {
  Exists,        // there is a trail
  NoEdges,       // the graph has no edges
  NotConnected,  // its edges fall into more than one piece
  OddVertices,   // undirected: more than two vertices of odd degree (Count of them)
  Unbalanced,    // a digraph: in and out degrees differ where no path allows it (Count)
};

// A move of the method: along an unused edge from From to To, or back from a vertex with no
// unused edge left (From = To), which then joins the trail at its front.
struct EulerStep {
  bool Back = false;
  int From = 0;
  int To = 0;
};

struct EulerTrailResult {
  EulerKind Kind = EulerKind::None;
  EulerReason Reason = EulerReason::NoEdges;
  int Count = 0;           // the vertices of OddVertices or Unbalanced
  std::vector<int> Trail;  // the vertices along the trail; a cycle ends where it began
  std::vector<EulerStep> Steps;
  // The edges along the trail, each from the vertex the trail leaves.
  std::vector<std::pair<int, int>> Edges() const;
};

// A cycle starts at `start` when it has an edge, else at the smallest vertex with one; a path
// starts at the smaller of its two odd vertices (in a digraph, where out - in = 1). Edges to
// smaller neighbours are taken first.
EulerTrailResult EulerTrail(const PolyGraph& graph, int start);
