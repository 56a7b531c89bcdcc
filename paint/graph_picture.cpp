// The graph's picture for files, at its own size, on any painter.
#include "paint/graph_picture.h"

#include <algorithm>

#include "model/poly_graph.h"
#include "paint/device_surface.h"
#include "view/graph_drawing.h"

QSize GraphPictureSize(const PolyGraph& graph) {
  return QSize(std::max(graph.PictureWidth, 1), std::max(graph.PictureHeight, 1));
}

void PaintGraphPicture(const PolyGraph& graph, QPainter& painter, const GraphPainting& draw) {
  PictureStyle style = StyleOf(graph);
  const QSize size = GraphPictureSize(graph);
  style.Width = size.width();
  style.Height = size.height();
  DeviceSurface surface(painter);
  draw(surface, style);
}
