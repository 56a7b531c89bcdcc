// The graph's picture for files: drawn with the window's own drawing calls through a
// DeviceSurface on any painter, at the picture's own size (that of graph.bmp). The work window's
// export and the console report's pictures both draw it so.
#pragma once

#include <QSize>
#include <functional>

class DrawingSurface;
class PolyGraph;
struct PictureStyle;
class QPainter;

// The point size of the graph's fonts in every work window.
inline constexpr int WindowFontSize = 13;

// The picture's own size: PictureWidth x PictureHeight, at least a pixel each way.
QSize GraphPictureSize(const PolyGraph& graph);

// Draws a picture of the graph on a surface in the style given.
using GraphPainting = std::function<void(DrawingSurface&, const PictureStyle&)>;

// Paints on the painter what draw draws of the graph on a surface over it, in the graph's style
// at the picture's own size, so that a vector file holds nothing beyond it.
void PaintGraphPicture(const PolyGraph& graph, QPainter& painter, const GraphPainting& draw);
