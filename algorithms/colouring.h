// The greedy vertex colouring, as a value: the colour of every vertex and the order in which
// the vertices got them.
#pragma once

#include <vector>

class PolyGraph;

struct ColouringStep {
  int Vertex = 0;
  int Colour = 0;  // colour number, 0 to 9
  // The distinct colours of its neighbours coloured before it, ascending, and how many such
  // neighbours it had: why it was chosen next and why it got its colour.
  std::vector<int> NeighbourColours;
  int ColouredNeighbours = 0;
};

struct ColouringResult {
  int Colours = 1;          // the number of colours used
  std::vector<int> Colour;  // the colour number of each vertex
  // Each vertex in the order it was coloured, with its colour: the starting pair first. When
  // no pair of vertices is joined, every vertex gets colour 0 in ascending order.
  std::vector<ColouringStep> Steps;
};

// Colours the vertices of the graph, joined pairs by distinct colours.
ColouringResult ColourVertices(const PolyGraph& graph);
