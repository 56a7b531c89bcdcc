// The painting of a surface's drawing operations with QPainter. Lines and rectangles are drawn
// without antialiasing so that their pixels follow the integer rules exactly; circles and text are
// smoothed.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

#include "model/graph_types.h"
#include "view/drawing_surface.h"
#include "view/surface_call.h"

class QPainter;
class QPaintDevice;
class PainterFont;
class PainterFonts;

// A colour written $BBGGRR as the toolkit's colour.
QColor ToQColor(TColor colour);

// Paints calls with one painter, changing its pen, font and smoothing only where a call needs
// other ones. Text is measured on the metrics device, which is the picture's own.
class CallPainter {
 public:
  CallPainter(QPainter& painter, PainterFonts& fonts, const QPaintDevice* metricsDevice);

  void Paint(const SurfaceCall& call);

 private:
  // The font the painter measures the call's text in.
  PainterFont& FontOf(const SurfaceCall& call);
  void Line(const SurfaceCall& call);
  void Rectangle(const SurfaceCall& call);
  void Ellipse(const SurfaceCall& call);
  void Text(const SurfaceCall& call);
  void UsePen(const PenState& pen);
  // Runs the drawing with a thin pen moved where it covers the pixels it covers at ratio 1.
  template <typename Draw>
  void WithPen(const PenState& pen, Draw draw);
  void Smooth(bool on);

  QPainter& Painter;
  // A 1-pixel pen on a picture of another device pixel ratio, or on a device without pixels
  // (SVG, PDF, a printer), is moved by half a pixel, so that it covers the same picture pixels
  // as at a ratio of 1.
  bool ShiftThinPens;
  PainterFonts& Fonts;
  const QPaintDevice* MetricsDevice;
  // What the painter holds now: a line pen, or the plain pen of a text colour.
  std::optional<PenState> LinePenInUse;
  std::optional<TColor> TextColourInUse;
  std::optional<FontSpec> FontInUse;
};
