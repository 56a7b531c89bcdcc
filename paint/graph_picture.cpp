#include "paint/graph_picture.h"

#include <algorithm>

#include "model/poly_graph.h"
#include "paint/device_surface.h"

QSize GraphPictureSize(const PolyGraph& graph) {
  return QSize(std::max(graph.PictureWidth, 1), std::max(graph.PictureHeight, 1));
}

void PaintGraphPicture(PolyGraph& graph, QPainter& painter,
                       const std::function<void(DrawingSurface&)>& draw) {
  const int width = graph.ImageWidth;
  const int height = graph.ImageHeight;
  const QSize size = GraphPictureSize(graph);
  graph.SetImageSize(size.width(), size.height());
  DeviceSurface surface(painter);
  draw(surface);
  graph.SetImageSize(width, height);
}
