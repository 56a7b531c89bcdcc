// What a step of the document's undo history keeps of a graph: everything a .tgr file holds
// and the fields the window shows of it (the arc count, the extents). The view, the selection,
// the flows and the drawing resources belong to the window and its algorithms, not to it.
#pragma once

#include <cstdint>

#include "model/graph_types.h"

struct DocumentState {
  bool Undirected = true;
  std::int32_t VertexCount = 0;
  VertexTable Vertices;
  ContMatrix Weights;
  ContMatrix Costs;
  bool HasCosts = false;
  std::int32_t EdgeCount = 0;
  bool Ready = false;
  std::int32_t PictureWidth = 0;
  std::int32_t PictureHeight = 0;
  bool operator==(const DocumentState& other) const = default;
};
