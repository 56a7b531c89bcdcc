// Drawing the graph on a surface: the cleared picture with its frame, every edge with its
// label and arrowhead, then every vertex, then the selected vertex on top; and the label and
// arrowhead of an arc, which the result pictures draw too.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include "view/graph_drawing.h"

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

void DrawFrame(const PolyGraph& graph, DrawingSurface& surface, TColor colour) {
  surface.SetPenColor(colour);
  surface.SetPenStyle(PenStyle::psSolid);
  surface.SetPenWidth(1);
  surface.SetBrushStyle(BrushStyle::bsClear);
  surface.Rectangle(0, 0, graph.PictureWidth, graph.PictureHeight);
}

}  // namespace

PictureStyle StyleOf(const PolyGraph& graph) {
  PictureStyle style;
  style.View = graph.DisplayMode;
  style.Editing = graph.Editing;
  style.Selected = graph.SelFirst;
  style.Width = graph.ImageWidth;
  style.Height = graph.ImageHeight;
  style.VertexFont = graph.VertexFont;
  style.LabelFont = graph.LabelFont;
  style.BackColor = graph.BackColor;
  style.FrameColor = graph.FrameColor;
  return style;
}

void ClearPicture(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style) {
  surface.SetBrushColor(style.BackColor);
  surface.SetPenColor(style.BackColor);
  surface.Rectangle(0, 0, style.Width, style.Height);
  if (style.Underlay) {
    DrawUnderlay(graph, surface, style);
  }
  DrawFrame(graph, surface, style.FrameColor);
}

void DrawUnderlay(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style) {
  const bool flowView = style.View == FlowView || style.View == CostFlowView;
  const bool costs = style.View == CostView || style.View == CostFlowView;
  const ContMatrix& flows = style.Flows ? *style.Flows : graph.Flows;
  const int n = graph.VertexCount;
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b < n; ++b) {
      const std::int32_t weight = graph.Weights[a][b];
      if (a == b || (graph.Undirected && a > b) || PolyGraph::IsMissingWeight(weight, true)) {
        continue;
      }
      std::string text = std::to_string(weight);
      if (costs) {
        const std::int32_t cost = graph.Costs[a][b];
        text += "(" + std::to_string(cost < 0 || cost > MaxWeight ? 0 : cost) + ")";
      }
      VertexRec tail = graph.Vertices[a];
      VertexRec head = graph.Vertices[b];
      surface.SetPenColor(UnderlayLineColour);
      surface.SetPenWidth(1);
      surface.SetPenStyle(PenStyle::psSolid);
      if (graph.Undirected) {
        DrawLine(surface, tail.X, tail.Y, head.X, head.Y);
      } else {
        DrawArrow(surface, tail.X, tail.Y, head.X, head.Y, graph.VertexRadius, ArrowAngle);
      }
      surface.SetFont(style.LabelFont);
      surface.SetFontColor(UnderlayTextColour);
      if (flowView) {
        const std::int32_t flow = a < flows.Size() && b < flows.Size() ? flows[a][b] : 0;
        text = std::to_string(std::max(flow, 0)) + "/" + text;
        // A line below the flow's label, which the flow drawn over the faint graph puts at
        // the arc's own place.
        const int below = surface.TextHeight(text);
        tail.Y += below;
        head.Y += below;
      }
      // The label stands on a box of the background, over the faint lines.
      surface.SetBrushColor(style.BackColor);
      surface.SetBrushStyle(BrushStyle::bsSolid);
      DrawArcLabel(surface, tail, head, text);
      surface.SetBrushStyle(BrushStyle::bsClear);
    }
  }
}

void DrawGraph(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style) {
  if (!graph.Ready) {
    return;
  }
  const DrawingBatch batch(&surface);
  ClearPicture(graph, surface, style);
  for (int i = 0; i < graph.VertexCount; ++i) {
    for (int j = 0; j < i; ++j) {
      // While editing only the edges at the selected vertex stand out.
      const bool highlight = !(style.Editing && style.Selected != i && style.Selected != j);
      if (!DrawEdge(graph, surface, style, highlight, i, j)) {
        DrawEdge(graph, surface, style, highlight, j, i);
      }
    }
  }
  for (int v = 0; v < graph.VertexCount; ++v) {
    DrawVertex(graph, surface, style, v, style.VertexFont.Color);
  }
  if (style.Selected >= 0) {
    DrawVertex(graph, surface, style, style.Selected, style.FrameColor);
  }
}

bool DrawEdge(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
              bool highlight, int a, int b) {
  const int n = graph.VertexCount;
  if (a < 0 || b < 0 || a >= n || b >= n) {
    return false;
  }
  const bool flowView = style.View == FlowView || style.View == CostFlowView;
  int tail = a;
  int head = b;
  bool arrow = true;
  std::int32_t number = 0;
  if (flowView) {
    const ContMatrix& flows = style.Flows ? *style.Flows : graph.Flows;
    number = a < flows.Size() && b < flows.Size() ? flows[a][b] : 0;
  } else {
    number = graph.Weights[a][b];
    if (graph.Undirected && !style.AsArcs) {
      arrow = false;
    } else if (PolyGraph::IsMissingWeight(number, true)) {
      number = graph.Weights[b][a];
      tail = b;
      head = a;
    }
  }
  if (PolyGraph::IsMissingWeight(number, true)) {
    return false;  // no arc here; in the flow views an arc without flow is not drawn
  }

  std::string text = std::to_string(number);
  if (style.View == CostView || style.View == CostFlowView) {
    std::int32_t cost = graph.Costs[tail][head];
    if (cost < 0 || cost > MaxWeight) {
      cost = 0;
    }
    text += "(" + std::to_string(cost) + ")";
  }

  surface.SetFont(style.LabelFont);
  surface.SetBrushStyle(BrushStyle::bsClear);
  TColor colour = clGray;
  if (highlight) {
    colour = style.LabelFont.Color;
    surface.SetPenColor(colour);
    surface.SetPenWidth(2);
    surface.SetPenStyle(PenStyle::psSolid);
    surface.SetBrushStyle(BrushStyle::bsSolid);  // the label stands on a box of BackColor
  } else {
    surface.SetPenColor(colour);
    surface.SetPenWidth(1);
    surface.SetPenStyle(PenStyle::psDash);
  }
  surface.SetFontColor(colour);

  const VertexRec& t = graph.Vertices[tail];
  const VertexRec& h = graph.Vertices[head];
  if (arrow) {
    DrawArrow(surface, t.X, t.Y, h.X, h.Y, graph.VertexRadius, ArrowAngle);
  } else {
    DrawLine(surface, t.X, t.Y, h.X, h.Y);
  }
  DrawArcLabel(surface, t, h, text);
  return true;
}

void DrawVertex(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style, int v,
                TColor colour) {
  if (v < 0 || v >= graph.VertexCount) {
    return;
  }
  std::string text;
  if (colour != style.BackColor) {
    surface.SetFont(style.VertexFont);
    text = std::to_string(v + 1);  // the user counts vertices from 1
  }
  const std::int64_t x = graph.Vertices[v].X;
  const std::int64_t y = graph.Vertices[v].Y;
  const std::int64_t r = graph.VertexRadius;
  const int left = ToPixel(x - r);
  const int top = ToPixel(y - r);
  const int right = ToPixel(x + r);
  const int bottom = ToPixel(y + r);

  // A disc of the background hides the edge lines under the vertex.
  surface.SetPenWidth(1);
  surface.SetBrushColor(style.BackColor);
  surface.Ellipse(left, top, right, bottom);

  surface.SetFontColor(colour);
  surface.TextOut(ToPixel(x - surface.TextWidth(text) / 2),
                  ToPixel(y - surface.TextHeight(text) / 2), text);

  // The outline in the vertex colour; 2 pixels wide, so a dashed pen left by an edge draws
  // solid.
  surface.SetBrushStyle(BrushStyle::bsClear);
  surface.SetPenWidth(2);
  surface.SetPenColor(colour);
  surface.Ellipse(left, top, right, bottom);
}

void DrawLine(DrawingSurface& surface, int x1, int y1, int x2, int y2) {
  surface.MoveTo(x1, y1);
  surface.LineTo(x2, y2);
}

void DrawArrow(DrawingSurface& surface, int x1, int y1, int x2, int y2, int barbLength, int angle) {
  // The shaft runs from centre to centre; the vertices drawn later cover its ends.
  DrawLine(surface, x1, y1, x2, y2);
  DrawArrowHead(surface, x1, y1, x2, y2, barbLength, angle);
}

void DrawArrowHead(DrawingSurface& surface, int x1, int y1, int x2, int y2, int barbLength,
                   int angle) {
  if (const std::optional<ArrowHead> head = ArrowHeadOf(x1, y1, x2, y2, barbLength, angle)) {
    DrawLine(surface, head->Barb1.x, head->Barb1.y, head->Tip.x, head->Tip.y);
    DrawLine(surface, head->Barb2.x, head->Barb2.y, head->Tip.x, head->Tip.y);
  }
}

void DrawArcLabel(DrawingSurface& surface, const VertexRec& tail, const VertexRec& head,
                  const std::string& text) {
  // The label is centred 4/7 of the way from the tail to the head; computed wide so that no
  // coordinate a file can hold makes it wrap.
  const std::int64_t px = (3 * std::int64_t{tail.X} + 4 * std::int64_t{head.X}) / 7;
  const std::int64_t py = (3 * std::int64_t{tail.Y} + 4 * std::int64_t{head.Y}) / 7;
  surface.TextOut(ToPixel(px - surface.TextWidth(text) / 2),
                  ToPixel(py - surface.TextHeight(text) / 2), text);
}

void ClearPicture(const PolyGraph& graph, DrawingSurface& surface) {
  ClearPicture(graph, surface, StyleOf(graph));
}

void DrawGraph(const PolyGraph& graph, DrawingSurface& surface) {
  DrawGraph(graph, surface, StyleOf(graph));
}

bool DrawEdge(const PolyGraph& graph, DrawingSurface& surface, bool highlight, int a, int b) {
  return DrawEdge(graph, surface, StyleOf(graph), highlight, a, b);
}

void DrawVertex(const PolyGraph& graph, DrawingSurface& surface, int v, TColor colour) {
  DrawVertex(graph, surface, StyleOf(graph), v, colour);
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
