// Greedy vertex colouring.
#include "algorithms/colouring.h"

#include <array>
#include <utility>

#include "model/poly_graph.h"

namespace {

// The colour numbers a candidate vertex may still take.
constexpr int ColourFlags = 20;

}  // namespace

// Starts from one pair and then repeatedly colours the vertex with the most coloured neighbours,
// giving it the lowest colour none of them has. The result need not use the fewest colours
// possible.
ColouringResult ColourVertices(const PolyGraph& graph) {
  ColouringResult result;
  std::vector<int>& colour = result.Colour;
  // Leaves Colours at its default of 1, which matches the single value given here.
  const auto colourAll = [&result, &graph](int value) {
    for (int v = 0; v < graph.VertexCount; ++v) {
      result.Colour.push_back(value);
      result.Steps.push_back(ColouringStep{v, value, {}, 0});
    }
  };
  if (graph.VertexCount < 2) {
    colourAll(0);
    return result;
  }
  // Two vertices count as joined when an arc runs between them in either direction, so that
  // a digraph, too, never ends with an arc between two vertices of one colour.
  const auto joined = [&graph](int a, int b) {
    return graph.Weights[a][b] < NoEdge || graph.Weights[b][a] < NoEdge;
  };
  const auto hasArc = [&graph](int a, int b) {
    return !PolyGraph::IsMissingWeight(graph.Weights[a][b], true) ||
           !PolyGraph::IsMissingWeight(graph.Weights[b][a], true);
  };

  // The starting pair: the joined pair whose neighbourhoods overlap most.
  double best = -1.0;
  int first = 0;
  int second = 0;
  for (int i = 0; i < graph.VertexCount; ++i) {
    for (int j = i + 1; j < graph.VertexCount; ++j) {
      if (!hasArc(i, j)) {
        continue;
      }
      int common = 0;
      int both = 0;
      for (int v = 0; v < graph.VertexCount; ++v) {
        const bool fromI = joined(i, v);
        const bool fromJ = joined(j, v);
        common += fromI && fromJ ? 1 : 0;
        both += fromI || fromJ ? 1 : 0;
      }
      const double ratio = static_cast<double>(common) / static_cast<double>(both);
      // The strict comparison keeps the first pair on equal ratios. A pair without common
      // neighbours has ratio 0, which still beats the initial -1.
      if (best < ratio) {
        best = ratio;
        first = i;
        second = j;
      }
    }
  }
  if (best < 0.0) {
    colourAll(0);
    return result;
  }

  // Records the reasons before storing the colour, so a step describes only neighbours coloured
  // earlier. Neighbours coloured 0, 0 and 1 give a count of 3 but the colours 0 and 1.
  const auto give = [&result, &joined, &graph](int v, int value) {
    ColouringStep step{v, value, {}, 0};
    std::array<bool, ColourFlags> seen{};
    for (int u = 0; u < graph.VertexCount; ++u) {
      const int c = result.Colour[static_cast<std::size_t>(u)];
      if (u != v && c != -1 && joined(u, v)) {
        ++step.ColouredNeighbours;
        seen[static_cast<std::size_t>(c)] = true;
      }
    }
    for (int c = 0; c < ColourFlags; ++c) {
      if (seen[static_cast<std::size_t>(c)]) {
        step.NeighbourColours.push_back(c);
      }
    }
    result.Colour[static_cast<std::size_t>(v)] = value;
    result.Steps.push_back(std::move(step));
  };
  // Must come before the first call of give, which reads the entry of every vertex; -1 marks the
  // uncoloured ones.
  colour.assign(static_cast<std::size_t>(graph.VertexCount), -1);
  give(first, 0);
  give(second, 1);
  int maxColour = 1;
  // Two vertices are coloured already and each round adds one, so an uncoloured candidate is left
  // in every round.
  for (int round = 2; round < graph.VertexCount; ++round) {
    // Starting below 0 lets a vertex with no coloured neighbours be chosen, as happens when the
    // graph falls into several pieces.
    int most = -1;
    int candidate = -1;
    int candidateColour = 0;
    for (int m = 0; m < graph.VertexCount; ++m) {
      if (colour[static_cast<std::size_t>(m)] != -1) {
        continue;
      }
      std::array<bool, ColourFlags> free;
      free.fill(true);
      int count = 0;  // coloured neighbours, not distinct colours
      for (int u = 0; u < graph.VertexCount; ++u) {
        const int c = colour[static_cast<std::size_t>(u)];
        if (c != -1 && joined(u, m)) {
          free[static_cast<std::size_t>(c)] = false;
          ++count;
        }
      }
      // On equal counts the smallest vertex number stays the candidate.
      if (count > most) {
        most = count;
        candidate = m;
        candidateColour = 0;
        // Blocked colours 0 and 2 give 1. The scan has no bound of its own: it ends because up to
        // 20 vertices leave at most 19 coloured neighbours for 20 flags.
        while (!free[static_cast<std::size_t>(candidateColour)]) {
          ++candidateColour;
        }
      }
    }
    give(candidate, candidateColour);
    if (candidateColour > maxColour) {
      maxColour = candidateColour;
    }
  }
  // Colour numbers start at 0, so a highest number of 3 means four colours.
  result.Colours = maxColour + 1;
  return result;
}
