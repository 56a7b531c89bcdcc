/*
 * Captures a drawing operation as a value and prints such values as one line of text. CallOn pairs
 * the caller's numbers with the drawing state the surface has at that moment, so it has to run
 * before that state changes. Describe then needs no surface.
 */
#include "view/surface_call.h"

#include <sstream>

namespace {

const char* OpName(SurfaceOp op) {
  switch (op) {
    case SurfaceOp::MoveTo:
      return "MoveTo";
    case SurfaceOp::LineTo:
      return "LineTo";
    case SurfaceOp::Rectangle:
      return "Rectangle";
    case SurfaceOp::Ellipse:
      return "Ellipse";
    case SurfaceOp::TextOut:
      return "TextOut";
  }
  // Reached only by a value outside the enumerators; without a default case, compilers can warn
  // about an unhandled one.
  return "?";
}

std::string Hex(TColor colour) {
  std::ostringstream out;
  // Digits are not padded: 255 prints as $FF.
  out << '$' << std::hex << std::uppercase << colour;
  return out.str();
}

}  // namespace

std::string SurfaceCall::Describe() const {
  std::ostringstream out;
  out << OpName(Op) << '(' << X1 << ',' << Y1 << ',' << X2 << ',' << Y2;
  if (Op == SurfaceOp::TextOut) {
    out << ",\"" << Text << '"';
  }
  // Styles other than psDash and bsClear print as solid.
  out << ") pen " << Hex(Pen.Color) << " w" << Pen.Width
      << (Pen.Style == PenStyle::psDash ? " dash" : " solid") << ", brush " << Hex(Brush.Color)
      << (Brush.Style == BrushStyle::bsClear ? " clear" : " solid");
  // The font affects text alone, so other operations omit it.
  if (Op == SurfaceOp::TextOut) {
    out << ", font '" << Font.Face << "' " << Font.Size << (Font.Bold ? " bold" : "")
        << (Font.Italic ? " italic" : "") << ' ' << Hex(Font.Color);
  }
  return out.str();
}

SurfaceCall CallOn(const DrawingSurface& surface, SurfaceOp op, int x1, int y1, int x2, int y2,
                   const std::string& text) {
  SurfaceCall call;
  call.Op = op;
  call.X1 = x1;
  call.Y1 = y1;
  call.X2 = x2;
  call.Y2 = y2;
  call.Text = text;
  call.Pen = surface.CurrentPen();
  call.Brush = surface.CurrentBrush();
  call.Font = surface.CurrentFont();
  return call;
}
