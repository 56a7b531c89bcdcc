// A graph drawing on a recording surface, laid out from a list of vertex positions.
#pragma once

#include <initializer_list>

#include "model/poly_graph.h"
#include "view/graph_drawing.h"
#include "view/picking.h"
#include "view/recording_surface.h"

struct RecordedPicture {
  RecordingSurface Surface;
  PolyGraph Graph;

  RecordedPicture(bool undirected, std::initializer_list<Point> positions) {
    Graph.Undirected = undirected;
    Graph.VertexFont.Size = 13;  // as the work window sets them
    Graph.LabelFont.Size = 13;
    for (const Point& p : positions) {
      Graph.AddVertex(p.x, p.y);
    }
    Graph.SetImageSize(300, 200);
    Graph.ComputeExtents();
  }

  Point At(int v) const { return Graph.VertexPoint(v); }
};
