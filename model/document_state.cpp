// Taking the document out of a graph and putting it back, for undo and redo.
#include "model/document_state.h"

#include "model/poly_graph.h"

DocumentState PolyGraph::State() const {
  DocumentState state;
  state.Undirected = Undirected;
  state.VertexCount = VertexCount;
  state.Vertices = Vertices;
  state.Weights = Weights;
  state.Costs = Costs;
  state.HasCosts = HasCosts;
  state.EdgeCount = EdgeCount;
  state.Ready = Ready;
  state.PictureWidth = PictureWidth;
  state.PictureHeight = PictureHeight;
  return state;
}

void PolyGraph::RestoreState(const DocumentState& state) {
  Undirected = state.Undirected;
  VertexCount = state.VertexCount;
  Vertices = state.Vertices;
  Weights = state.Weights;
  Costs = state.Costs;
  // The flows keep their cells where they fit, as a resize keeps them; they are no part of
  // the document.
  Flows.Resize(state.VertexCount);
  HasCosts = state.HasCosts;
  EdgeCount = state.EdgeCount;
  Ready = state.Ready;
  PictureWidth = state.PictureWidth;
  PictureHeight = state.PictureHeight;
}
