// Painting a surface's drawing operations with one QPainter, pens and fonts changed only where
// an operation needs other ones.
#include "paint/call_painter.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>

#include "paint/painter_fonts.h"

namespace {

// Coordinates beyond this are far outside any picture; what lies there is clipped before it
// reaches the painter, whose fixed-point arithmetic does not reach that far.
constexpr double FarAway = 1 << 20;

QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Clips the segment to the square of FarAway around the origin (Liang-Barsky); false when
// nothing of it is left.
bool ClipFar(double& x1, double& y1, double& x2, double& y2) {
  double t0 = 0;
  double t1 = 1;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 + FarAway, FarAway - x1, y1 + FarAway, FarAway - y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) {
        return false;
      }
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  if (t0 > t1) {
    return false;
  }
  const double ox = x1;
  const double oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

// A box given by any two opposite corners, as top left and bottom right.
void OrderCorners(int& x1, int& y1, int& x2, int& y2) {
  if (x2 < x1) {
    std::swap(x1, x2);
  }
  if (y2 < y1) {
    std::swap(y1, y2);
  }
}

bool IsFar(int v) {
  return std::abs(static_cast<double>(v)) > FarAway;
}

int ClampFar(int v) {
  return static_cast<int>(std::clamp<double>(v, -FarAway, FarAway));
}

// An ellipse's box that lies so far away that it is on no picture.
bool EllipseIsFar(int x1, int y1, int x2, int y2) {
  return x2 < -FarAway || y2 < -FarAway || x1 > FarAway || y1 > FarAway || x2 - x1 > FarAway ||
         y2 - y1 > FarAway;
}

FontSpec FaceOf(const FontSpec& font) {
  FontSpec face = font;
  face.Color = 0;
  return face;
}

// A picture of another device pixel ratio, and a device without pixels of its own (an SVG or
// PDF file, a printer), would have a thin pen straddle the picture's pixels.
bool MovesThinPens(const QPainter& painter) {
  if (!painter.isActive() || painter.device() == nullptr || painter.paintEngine() == nullptr) {
    return false;
  }
  return painter.paintEngine()->type() != QPaintEngine::Raster ||
         painter.device()->devicePixelRatioF() != 1.0;
}

}  // namespace

QColor ToQColor(TColor colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

CallPainter::CallPainter(QPainter& painter, PainterFonts& fonts, const QPaintDevice* metricsDevice)
    : Painter(painter),
      ShiftThinPens(MovesThinPens(painter)),
      Fonts(fonts),
      MetricsDevice(metricsDevice) {}

// A line of a 1-pixel pen at a ratio of 1 covers the pixels right of and below its
// coordinates; scaled, the pen would straddle them, half a pixel up and to the left.
template <typename Draw>
void CallPainter::WithPen(const PenState& pen, Draw draw) {
  UsePen(pen);
  const bool shift = ShiftThinPens && pen.Width <= 1;
  if (shift) {
    Painter.translate(0.5, 0.5);
  }
  draw();
  if (shift) {
    Painter.translate(-0.5, -0.5);
  }
}

PainterFont& CallPainter::FontOf(const SurfaceCall& call) {
  return Fonts.For(call.Font, MetricsDevice);
}

void CallPainter::Paint(const SurfaceCall& call) {
  switch (call.Op) {
    case SurfaceOp::LineTo:
      Line(call);
      break;
    case SurfaceOp::Rectangle:
      Rectangle(call);
      break;
    case SurfaceOp::Ellipse:
      Ellipse(call);
      break;
    case SurfaceOp::TextOut:
      Text(call);
      break;
    case SurfaceOp::MoveTo:
      break;  // moves nothing on the picture
  }
}

void CallPainter::Smooth(bool on) {
  if (Painter.testRenderHint(QPainter::Antialiasing) != on) {
    Painter.setRenderHint(QPainter::Antialiasing, on);
  }
}

void CallPainter::UsePen(const PenState& state) {
  if (LinePenInUse == state) {
    return;
  }
  QPen pen(ToQColor(state.Color));
  pen.setWidth(std::max(1, state.Width));
  pen.setStyle(state.DrawsDashed() ? Qt::DashLine : Qt::SolidLine);
  pen.setCapStyle(Qt::FlatCap);  // the end point of a line stays unpainted
  pen.setJoinStyle(Qt::MiterJoin);
  Painter.setPen(pen);
  LinePenInUse = state;
  TextColourInUse.reset();
}

void CallPainter::Line(const SurfaceCall& call) {
  Smooth(false);
  const int x1 = call.X1;
  const int y1 = call.Y1;
  const int x2 = call.X2;
  const int y2 = call.Y2;
  if (IsFar(x1) || IsFar(y1) || IsFar(x2) || IsFar(y2)) {
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (!ClipFar(ax, ay, bx, by)) {
      return;
    }
    WithPen(call.Pen, [&] { Painter.drawLine(QPointF(ax, ay), QPointF(bx, by)); });
    return;
  }
  WithPen(call.Pen, [&] { Painter.drawLine(QPoint(x1, y1), QPoint(x2, y2)); });
}

void CallPainter::Rectangle(const SurfaceCall& call) {
  int x1 = call.X1;
  int y1 = call.Y1;
  int x2 = call.X2;
  int y2 = call.Y2;
  OrderCorners(x1, y1, x2, y2);
  x1 = ClampFar(x1);
  y1 = ClampFar(y1);
  x2 = ClampFar(x2);
  y2 = ClampFar(y2);
  if (x2 <= x1 || y2 <= y1) {
    return;
  }
  Smooth(false);
  // Columns x1..x2-1, rows y1..y2-1.
  const QRect box(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
  if (call.Brush.Fills()) {
    Painter.fillRect(box, ToQColor(call.Brush.Color));
  }
  Painter.setBrush(Qt::NoBrush);
  WithPen(call.Pen, [&] {
    if (box.width() == 1 || box.height() == 1) {
      Painter.drawLine(box.topLeft(), box.bottomRight());
      return;
    }
    // A 1-pixel outline along the box's outermost pixels.
    Painter.drawRect(QRect(box.left(), box.top(), box.width() - 1, box.height() - 1));
  });
}

void CallPainter::Ellipse(const SurfaceCall& call) {
  int x1 = call.X1;
  int y1 = call.Y1;
  int x2 = call.X2;
  int y2 = call.Y2;
  OrderCorners(x1, y1, x2, y2);
  if (EllipseIsFar(x1, y1, x2, y2) || x2 <= x1 || y2 <= y1) {
    return;  // a vertex that far away is not on any picture
  }
  Smooth(true);
  UsePen(call.Pen);
  if (call.Brush.Fills()) {
    Painter.setBrush(ToQColor(call.Brush.Color));
  } else {
    Painter.setBrush(Qt::NoBrush);
  }
  // The outline runs through the centres of the box's outermost pixels.
  Painter.drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1.0, y2 - y1 - 1.0));
}

void CallPainter::Text(const SurfaceCall& call) {
  if (call.Text.empty() || IsFar(call.X1) || IsFar(call.Y1)) {
    return;
  }
  Smooth(false);
  PainterFont& font = FontOf(call);
  const QPoint at(call.X1, call.Y1);
  if (call.Brush.Fills()) {
    Painter.fillRect(QRect(at.x(), at.y(), font.Width(call.Text), font.Height),
                     ToQColor(call.Brush.Color));
  }
  const FontSpec face = FaceOf(call.Font);
  if (FontInUse != face) {
    Painter.setFont(font.Font);
    FontInUse = face;
  }
  if (TextColourInUse != call.Font.Color) {
    Painter.setPen(ToQColor(call.Font.Color));
    TextColourInUse = call.Font.Color;
    LinePenInUse.reset();
  }
  Painter.drawText(QPoint(at.x(), at.y() + font.Ascent), ToQString(call.Text));
}
