// The graph's picture for files: drawn with the window's own drawing calls through a
// DeviceSurface on any painter, at the picture's own size (that of graph.bmp). The work window's
// export and the console report's pictures both draw it so.
#pragma once

#include <QSize>
#include <functional>

class DrawingSurface;
class PolyGraph;
class QPainter;

// The point size of the graph's fonts in every work window.
inline constexpr int WindowFontSize = 13;

// The picture's own size: PictureWidth x PictureHeight, at least a pixel each way.
QSize GraphPictureSize(const PolyGraph& graph);

// Paints on the painter what draw draws of the graph on a surface over it. Meanwhile the
// graph's image has the picture's own size, so that a vector file holds nothing beyond it.
void PaintGraphPicture(PolyGraph& graph, QPainter& painter,
                       const std::function<void(DrawingSurface&)>& draw);
