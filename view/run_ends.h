// The two ends of a window's runs: the start (source) and the end (sink) that the shortest
// path and both flows use. Until the user chooses them they are vertex 1 and the last vertex;
// chosen ones follow the document's changes while both of their vertices stay, and fall back
// when a change removes one. They belong to the window, never to the .tgr file.
#pragma once

#include <vector>

#include "model/graph_types.h"

class DrawingSurface;
class PolyGraph;

class RunEnds {
 public:
  // The ends for a graph of so many vertices: the chosen ones, else the first and the last.
  int Source(int vertexCount) const;
  int Sink(int vertexCount) const;
  // The user chose the ends (one or both).
  bool Chosen() const { return ChosenSource >= 0 || ChosenSink >= 0; }
  // The chosen vertices as they are kept, -1 for none: what a change may move.
  int SourceChosen() const { return ChosenSource; }
  int SinkChosen() const { return ChosenSink; }

  // Chooses the start, the end or both (-1: as it is); one end chosen on the vertex of the
  // other swaps them. Refused, changing nothing, when a vertex lies outside the graph or the
  // two ends would be one vertex.
  bool Choose(const PolyGraph& graph, int source, int sink);
  // Back to the first and the last vertex.
  void Reset();
  // After a change of the document: a chosen end follows its vertex when vertices before it
  // went (the others keep their places); true when a chosen end lost its vertex, and the ends
  // fell back to the first and the last.
  bool Follow(const PolyGraph& graph);

 private:
  void Remember(const PolyGraph& graph);

  int ChosenSource = -1;
  int ChosenSink = -1;
  // Where the vertices stood when the ends were last checked.
  std::vector<VertexRec> Places;
};

// Marks the chosen ends on a picture of the graph: a ring around each in its own colour,
// with "Н" (начало) or "К" (конец) beside it. -1 marks nothing.
void DrawRunEnds(const PolyGraph& graph, int source, int sink, DrawingSurface& surface);
