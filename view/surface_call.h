// One drawing operation of a surface with its arguments and the pen, brush and font it is drawn
// in: what the recording surface logs for tests and what the program's surface keeps to paint
// again.
#pragma once

#include <string>

#include "model/graph_types.h"
#include "view/drawing_surface.h"

enum class SurfaceOp { MoveTo, LineTo, Rectangle, Ellipse, TextOut };

// The four numbers are, by operation:
//   MoveTo:    (X1, Y1) = (X2, Y2) = the new position;
//   LineTo:    from (X1, Y1), the position before the call, to (X2, Y2);
//   Rectangle, Ellipse: the box as passed;
//   TextOut:   the top-left corner (X1, Y1) and (X2, Y2) = (X1 + TextWidth, Y1 + TextHeight).
struct SurfaceCall {
  SurfaceOp Op = SurfaceOp::MoveTo;
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;
  std::string Text;
  PenState Pen;
  BrushState Brush;
  FontSpec Font;

  Point From() const { return Point{X1, Y1}; }
  Point To() const { return Point{X2, Y2}; }
  // The centre of a box (Rectangle, Ellipse, TextOut), truncated.
  Point Centre() const { return Point{(X1 + X2) / 2, (Y1 + Y2) / 2}; }
  // A readable one-line form for test messages.
  std::string Describe() const;
};

// The call as the surface would make it now, with the surface's pen, brush and font.
SurfaceCall CallOn(const DrawingSurface& surface, SurfaceOp op, int x1, int y1, int x2, int y2,
                   const std::string& text = {});
