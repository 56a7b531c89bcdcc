// Drawing the graph on its surface: the cleared picture with its frame, every edge with its
// label and arrowhead, then every vertex, then the selected vertex on top.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include "model/poly_graph.h"
#include "view/drawing_surface.h"
#include "view/picture_geometry.h"

namespace {

// A pixel value computed wide, brought into the surface's range.
int ToPixel(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The nearest integer, a value exactly halfway going to the even neighbour.
int Nearest(double v) {
  const double n = std::nearbyint(v);
  if (!(n > std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  if (!(n < std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  return static_cast<int>(n);
}

}  // namespace

void PolyGraph::ClearPicture() {
  if (Canvas != nullptr) {
    Canvas->SetBrushColor(BackColor);
    Canvas->SetPenColor(BackColor);
    Canvas->Rectangle(0, 0, ImageWidth, ImageHeight);
  }
  DrawFrame(FrameColor);
}

void PolyGraph::DrawFrame(TColor colour) {
  if (Canvas != nullptr) {
    Canvas->SetPenColor(colour);
    Canvas->SetPenStyle(PenStyle::psSolid);
    Canvas->SetPenWidth(1);
  }
  ComputeExtents();
  if (Canvas != nullptr) {
    Canvas->SetBrushStyle(BrushStyle::bsClear);
    Canvas->Rectangle(0, 0, PictureWidth, PictureHeight);
  }
}

void PolyGraph::DrawGraph() {
  if (!Ready) {
    return;
  }
  const DrawingBatch batch(Canvas);
  ClearPicture();
  for (int i = 0; i < VertexCount; ++i) {
    for (int j = 0; j < i; ++j) {
      // While editing only the edges at the selected vertex stand out.
      const bool highlight = !(Editing && SelFirst != i && SelFirst != j);
      if (!DrawEdge(highlight, i, j)) {
        DrawEdge(highlight, j, i);
      }
    }
  }
  for (int v = 0; v < VertexCount; ++v) {
    DrawVertex(v, VertexFont.Color);
  }
  if (SelFirst >= 0) {
    DrawVertex(SelFirst, FrameColor);
  }
}

bool PolyGraph::DrawEdge(bool highlight, int a, int b) {
  if (a < 0 || b < 0 || a >= VertexCount || b >= VertexCount) {
    return false;
  }
  const bool flowView = DisplayMode == FlowView || DisplayMode == CostFlowView;
  int tail = a;
  int head = b;
  bool arrow = true;
  std::int32_t number = 0;
  if (flowView) {
    number = Flows[a][b];
  } else {
    number = Weights[a][b];
    if (Undirected) {
      arrow = false;
    } else if (IsMissingWeight(number, true)) {
      number = Weights[b][a];
      tail = b;
      head = a;
    }
  }
  if (IsMissingWeight(number, true)) {
    return false;  // no arc here; in the flow views an arc without flow is not drawn
  }

  std::string text = std::to_string(number);
  if (DisplayMode == CostView || DisplayMode == CostFlowView) {
    std::int32_t cost = Costs[tail][head];
    if (cost < 0 || cost > MaxWeight) {
      cost = 0;
    }
    text += "(" + std::to_string(cost) + ")";
  }
  if (Canvas == nullptr) {
    return true;
  }

  Canvas->SetFont(LabelFont);
  Canvas->SetBrushStyle(BrushStyle::bsClear);
  TColor colour = clGray;
  if (highlight) {
    colour = LabelFont.Color;
    Canvas->SetPenColor(colour);
    Canvas->SetPenWidth(2);
    Canvas->SetPenStyle(PenStyle::psSolid);
    Canvas->SetBrushStyle(BrushStyle::bsSolid);  // the label stands on a box of BackColor
  } else {
    Canvas->SetPenColor(colour);
    Canvas->SetPenWidth(1);
    Canvas->SetPenStyle(PenStyle::psDash);
  }
  Canvas->SetFontColor(colour);

  const std::int64_t xt = Vertices[tail].X;
  const std::int64_t yt = Vertices[tail].Y;
  const std::int64_t xh = Vertices[head].X;
  const std::int64_t yh = Vertices[head].Y;
  if (arrow) {
    DrawArrow(Vertices[tail].X, Vertices[tail].Y, Vertices[head].X, Vertices[head].Y, VertexRadius,
              ArrowAngle);
  } else {
    DrawLine(Vertices[tail].X, Vertices[tail].Y, Vertices[head].X, Vertices[head].Y);
  }

  // The label is centred 4/7 of the way from the tail to the head; computed wide so that no
  // coordinate a file can hold makes it wrap.
  const std::int64_t px = (3 * xt + 4 * xh) / 7;
  const std::int64_t py = (3 * yt + 4 * yh) / 7;
  const DrawingPiece label(*Canvas);
  Canvas->TextOut(ToPixel(px - Canvas->TextWidth(text) / 2),
                  ToPixel(py - Canvas->TextHeight(text) / 2), text);
  return true;
}

void PolyGraph::DrawVertex(int v, TColor colour) {
  if (v < 0 || v >= VertexCount || Canvas == nullptr) {
    return;
  }
  std::string text;
  if (colour != BackColor) {
    Canvas->SetFont(VertexFont);
    text = std::to_string(v + 1);  // the user counts vertices from 1
  }
  const std::int64_t x = Vertices[v].X;
  const std::int64_t y = Vertices[v].Y;
  const std::int64_t r = VertexRadius;
  const int left = ToPixel(x - r);
  const int top = ToPixel(y - r);
  const int right = ToPixel(x + r);
  const int bottom = ToPixel(y + r);

  const DrawingPiece piece(*Canvas);
  // A disc of the background hides the edge lines under the vertex.
  Canvas->SetPenWidth(1);
  Canvas->SetBrushColor(BackColor);
  Canvas->Ellipse(left, top, right, bottom);

  Canvas->SetFontColor(colour);
  Canvas->TextOut(ToPixel(x - Canvas->TextWidth(text) / 2),
                  ToPixel(y - Canvas->TextHeight(text) / 2), text);

  // The outline in the vertex colour; 2 pixels wide, so a dashed pen left by an edge draws
  // solid.
  Canvas->SetBrushStyle(BrushStyle::bsClear);
  Canvas->SetPenWidth(2);
  Canvas->SetPenColor(colour);
  Canvas->Ellipse(left, top, right, bottom);
}

void PolyGraph::DrawLine(int x1, int y1, int x2, int y2) {
  if (Canvas == nullptr) {
    return;
  }
  Canvas->MoveTo(x1, y1);
  Canvas->LineTo(x2, y2);
}

void PolyGraph::DrawArrow(int x1, int y1, int x2, int y2, int barbLength, int angle) {
  // The shaft runs from centre to centre; the vertices drawn later cover its ends.
  DrawLine(x1, y1, x2, y2);
  if (const std::optional<ArrowHead> head = ArrowHeadOf(x1, y1, x2, y2, barbLength, angle)) {
    DrawLine(head->Barb1.x, head->Barb1.y, head->Tip.x, head->Tip.y);
    DrawLine(head->Barb2.x, head->Barb2.y, head->Tip.x, head->Tip.y);
  }
}

std::optional<ArrowHead> ArrowHeadOf(int x1, int y1, int x2, int y2, int barbLength, int angle) {
  const double dx = static_cast<double>(std::int64_t{x2} - x1);
  const double dy = static_cast<double>(std::int64_t{y2} - y1);
  const double length = std::sqrt(dx * dx + dy * dy);
  const double r = barbLength;
  if (length < 2 * r || length <= 0) {
    return std::nullopt;  // the two circles overlap or touch: no room for a head
  }
  const double alpha = angle * std::numbers::pi / 180;
  double phi = 0;
  if (std::fabs(dx) <= 1) {
    phi = y2 < y1 ? -std::numbers::pi / 2 : std::numbers::pi / 2;  // straight up or down
  } else {
    phi = std::atan2(dy, dx);
  }
  const int tx = ToPixel(std::int64_t{x2} - Nearest(dx * r / length));
  const int ty = ToPixel(std::int64_t{y2} - Nearest(dy * r / length));
  return ArrowHead{
      Point{tx, ty},
      Point{Nearest(tx - r * std::cos(phi + alpha)), Nearest(ty - r * std::sin(phi + alpha))},
      Point{Nearest(tx - r * std::cos(phi - alpha)), Nearest(ty - r * std::sin(phi - alpha))},
  };
}
