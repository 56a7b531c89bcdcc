// One drawing operation of the picture with the pen, brush and font it is drawn in, and the
// painting of such operations with QPainter. Lines and rectangles are drawn without
// antialiasing so that their pixels follow the integer rules exactly; circles and text are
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

class QPainter;
class QPaintDevice;
class PainterFont;
class PainterFonts;

enum class PaintOp { Line, Rectangle, Ellipse, Text };

struct PaintCall {
  PaintOp Op = PaintOp::Line;
  // Line: from (X1, Y1) to (X2, Y2); Rectangle, Ellipse: the box as passed; Text: the top-left
  // corner (X1, Y1).
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;
  std::string Text;
  PenState Pen;
  BrushState Brush;
  FontSpec Font;
};

// A colour written $BBGGRR as the toolkit's colour.
QColor ToQColor(TColor colour);

// Paints calls with one painter, changing its pen, font and smoothing only where a call needs
// other ones. Text is measured on the metrics device, which is the picture's own.
class CallPainter {
 public:
  CallPainter(QPainter& painter, PainterFonts& fonts, const QPaintDevice* metricsDevice);

  // Paints the call moved by (-shift.x, -shift.y).
  void Paint(const PaintCall& call, QPoint shift = QPoint());
  void PaintAll(const std::vector<PaintCall>& calls, QPoint shift = QPoint());

  // The pixels the call can touch, ink and smoothing included, in the picture's coordinates;
  // nothing when the call reaches so far out that it is clipped before it is painted.
  std::optional<QRect> Bounds(const PaintCall& call);

  // The same font the painter would measure the call's text in.
  PainterFont& FontOf(const PaintCall& call);

 private:
  void Line(const PaintCall& call, QPoint shift);
  void Rectangle(const PaintCall& call, QPoint shift);
  void Ellipse(const PaintCall& call, QPoint shift);
  void Text(const PaintCall& call, QPoint shift);
  void UsePen(const PenState& pen);
  // Runs the drawing with a thin pen moved where it covers the pixels it covers at ratio 1.
  template <typename Draw>
  void WithPen(const PenState& pen, Draw draw);
  void Smooth(bool on);

  QPainter& Painter;
  // A 1-pixel pen on a picture of another device pixel ratio is moved by half a pixel, so
  // that it covers the same picture pixels as at a ratio of 1.
  bool ShiftThinPens;
  PainterFonts& Fonts;
  const QPaintDevice* MetricsDevice;
  // What the painter holds now: a line pen, or the plain pen of a text colour.
  std::optional<PenState> LinePenInUse;
  std::optional<TColor> TextColourInUse;
  std::optional<FontSpec> FontInUse;
};
