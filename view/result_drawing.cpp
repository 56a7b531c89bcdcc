// Drawing what an algorithm found: the finished result as its command shows it, and the state
// after any number of its steps, for the replay of a run on the picture.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/colouring.h"
#include "algorithms/max_flow.h"
#include "algorithms/min_cost_flow.h"
#include "algorithms/path_walk.h"
#include "algorithms/shortest_path.h"
#include "algorithms/spanning_tree.h"
#include "algorithms/vertex_palette.h"
#include "model/poly_graph.h"
#include "view/drawing_surface.h"
#include "view/graph_drawing.h"
#include "view/picture_geometry.h"

namespace {

// The minimum cut is drawn in this colour; the vertices of its source side are filled with
// the pale one.
constexpr TColor CutColour = clRed;
constexpr TColor SourceSideFill = 0xD8D8FF;

TColor PaletteColour(const PictureStyle& style, int colour) {
  const bool known = colour >= 0 && colour < static_cast<int>(VertexPalette.size());
  return known ? VertexPalette[static_cast<std::size_t>(colour)] : style.VertexFont.Color;
}

// The whole graph in a flow view with the given flows in place of the graph's own. A result of
// another vertex count draws what fits.
void DrawFlowPicture(const PolyGraph& graph, DrawingSurface& surface, PictureStyle style,
                     std::uint8_t view, ContMatrix flows) {
  flows.Resize(graph.VertexCount);
  style.View = view;
  style.Flows = std::move(flows);
  DrawGraph(graph, surface, style);
}

// A text beside the vertex, above it to the right, on a box of the background.
void DrawVertexNote(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
                    int v, const std::string& text, TColor colour) {
  if (v < 0 || v >= graph.VertexCount) {
    return;
  }
  surface.SetFont(style.LabelFont);
  surface.SetFontColor(colour);
  surface.SetBrushColor(style.BackColor);
  const int r = graph.VertexRadius;
  surface.TextOut(graph.Vertices[v].X + r, graph.Vertices[v].Y - r - surface.TextHeight(text),
                  text);
}

// An arc of the cut stands out from the flow arcs (solid, 2 pixels): its shaft is dashed in
// strokes 3 pixels wide, drawn one by one, since the surface dashes only a 1-pixel pen; its
// head and its flow are red.
constexpr int CutWidth = 3;
constexpr double CutDash = 9;
constexpr double CutGap = 5;

int NearestPixel(double v) {
  return static_cast<int>(std::nearbyint(v));
}

// An arc of the cut: a dashed red arrow with its flow.
void DrawCutArc(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
                int tail, int head, std::int32_t flow) {
  surface.SetPenColor(CutColour);
  surface.SetPenWidth(CutWidth);
  surface.SetPenStyle(PenStyle::psSolid);
  const VertexRec& t = graph.Vertices[tail];
  const VertexRec& h = graph.Vertices[head];
  // The dashes run from centre to centre, as a shaft does; the vertices drawn later cover the
  // ends.
  const double dx = static_cast<double>(std::int64_t{h.X} - t.X);
  const double dy = static_cast<double>(std::int64_t{h.Y} - t.Y);
  const double length = std::sqrt(dx * dx + dy * dy);
  for (double from = 0; from < length; from += CutDash + CutGap) {
    const double to = std::min(from + CutDash, length);
    DrawLine(surface, NearestPixel(t.X + dx * from / length),
             NearestPixel(t.Y + dy * from / length), NearestPixel(t.X + dx * to / length),
             NearestPixel(t.Y + dy * to / length));
  }
  surface.SetPenWidth(2);
  DrawArrowHead(surface, t.X, t.Y, h.X, h.Y, graph.VertexRadius, ArrowAngle);
  // The label sits where the flow views put it.
  surface.SetFont(style.LabelFont);
  surface.SetFontColor(CutColour);
  surface.SetBrushColor(style.BackColor);
  DrawArcLabel(surface, t, h, std::to_string(flow));
}

// A vertex of the source side: red on a pale red disc. The surface's brush is left as every
// vertex leaves it, the background's colour.
void DrawSourceSideVertex(const PolyGraph& graph, DrawingSurface& surface,
                          const PictureStyle& style, int v) {
  PictureStyle filled = style;
  filled.BackColor = SourceSideFill;
  DrawVertex(graph, surface, filled, v, CutColour);
  surface.SetBrushColor(style.BackColor);
  surface.SetBrushStyle(BrushStyle::bsClear);
}

bool Inside(const PolyGraph& graph, int u, int v) {
  return u >= 0 && v >= 0 && u < graph.VertexCount && v < graph.VertexCount;
}

}  // namespace

void DrawPath(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& shown,
              const ShortestPathResult& result, std::size_t steps) {
  ClearPicture(graph, surface, shown);
  surface.SetFont(shown.LabelFont);
  PictureStyle style = shown;
  style.AsArcs = true;  // every pair of a path is drawn as an arc pointing away from the start
  if (steps >= result.Steps.size()) {
    // The finished search: the path walked back from the target, then the vertices, navy
    // where the start reaches them and gray elsewhere.
    std::vector<int> pred;
    for (const PathLabel& label : result.Labels) {
      pred.push_back(label.Pred);
    }
    const std::vector<int> path = PathTo(pred, result.Target);
    for (std::size_t k = path.size(); k >= 2; --k) {
      DrawEdge(graph, surface, style, true, path[k - 2], path[k - 1]);
    }
    for (int v = 0; v < graph.VertexCount; ++v) {
      const bool reached =
          std::find(result.Reached.begin(), result.Reached.end(), v) != result.Reached.end();
      DrawVertex(graph, surface, style, v, reached ? clNavy : clGray);
    }
  } else {
    // After `steps` vertices became permanent: the arc from each labelled vertex's
    // predecessor, highlighted when the vertex is permanent; each vertex, navy when
    // permanent; and its current distance beside it.
    std::vector<PathLabel> labels(static_cast<std::size_t>(std::max(graph.VertexCount, 0)));
    if (steps > 0) {
      labels = result.Steps[steps - 1].Labels;
    }
    for (std::size_t v = 0; v < labels.size(); ++v) {
      const PathLabel& label = labels[v];
      if (label.Pred >= 0 && label.Dist < NoEdge) {
        DrawEdge(graph, surface, style, label.Permanent, label.Pred, static_cast<int>(v));
      }
    }
    for (std::size_t v = 0; v < labels.size(); ++v) {
      const TColor colour = labels[v].Permanent ? clNavy : clGray;
      DrawVertex(graph, surface, style, static_cast<int>(v), colour);
      const std::int32_t dist = labels[v].Dist;
      DrawVertexNote(graph, surface, style, static_cast<int>(v),
                     dist < NoEdge ? std::to_string(dist) : "∞", colour);
    }
  }
}

void DrawSpanningTree(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
                      const SpanningTreeResult& result, std::size_t steps) {
  ClearPicture(graph, surface, style);
  if (result.Component.empty()) {
    return;  // nothing was computed: the frame alone
  }
  const std::size_t shown = std::min(steps, result.Steps.size());
  for (std::size_t k = 0; k < shown; ++k) {
    if (result.Steps[k].Taken) {
      DrawEdge(graph, surface, style, true, result.Steps[k].Edge.first,
               result.Steps[k].Edge.second);
    }
  }
  if (shown > 0 && shown < result.Steps.size() && !result.Steps[shown - 1].Taken) {
    DrawEdge(graph, surface, style, false, result.Steps[shown - 1].Edge.first,
             result.Steps[shown - 1].Edge.second);
  }
  for (int v = 0; v < graph.VertexCount; ++v) {
    DrawVertex(graph, surface, style, v, style.VertexFont.Color);
  }
}

void DrawColouring(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
                   const ColouringResult& result, std::size_t steps) {
  DrawGraph(graph, surface, style);
  if (steps >= result.Steps.size()) {
    for (int v = 0; v < graph.VertexCount; ++v) {
      const auto index = static_cast<std::size_t>(v);
      DrawVertex(graph, surface, style, v,
                 PaletteColour(style, index < result.Colour.size() ? result.Colour[index] : -1));
    }
    return;
  }
  // The vertices still to be coloured gray, so that none of them passes for black (colour 0).
  for (int v = 0; v < graph.VertexCount; ++v) {
    DrawVertex(graph, surface, style, v, clGray);
  }
  for (std::size_t k = 0; k < steps; ++k) {
    DrawVertex(graph, surface, style, result.Steps[k].Vertex,
               PaletteColour(style, result.Steps[k].Colour));
  }
}

void DrawMaxFlow(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
                 const MaxFlowResult& result, std::size_t steps) {
  DrawFlowPicture(graph, surface, style, FlowView,
                  steps >= result.Paths.size() ? result.Flows : result.FlowsAfter(steps));
}

void DrawMinimumCut(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
                    const MaxFlowResult& result) {
  // The cut arcs are left out of the flow picture and drawn apart over it; the vertices then
  // come again on top, those of the source side red.
  ContMatrix flows = result.Flows;
  flows.Resize(graph.VertexCount);
  for (const auto& [u, v] : result.Cut.Arcs) {
    if (Inside(graph, u, v)) {
      flows[u][v] = 0;
      flows[v][u] = 0;
    }
  }
  DrawFlowPicture(graph, surface, style, FlowView, flows);
  for (const auto& [u, v] : result.Cut.Arcs) {
    if (Inside(graph, u, v) && u < result.Flows.Size() && v < result.Flows.Size()) {
      DrawCutArc(graph, surface, style, u, v, result.Flows[u][v]);
    }
  }
  for (int v = 0; v < graph.VertexCount; ++v) {
    const std::vector<int>& side = result.Cut.SourceSide;
    if (std::find(side.begin(), side.end(), v) != side.end()) {
      DrawSourceSideVertex(graph, surface, style, v);
    } else {
      DrawVertex(graph, surface, style, v,
                 v == style.Selected ? style.FrameColor : style.VertexFont.Color);
    }
  }
}

void DrawMinCostFlow(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
                     const MinCostFlowResult& result, std::size_t steps) {
  DrawFlowPicture(graph, surface, style, CostFlowView,
                  steps >= result.Paths.size() ? result.Flows : result.FlowsAfter(steps));
}

void DrawPath(const PolyGraph& graph, DrawingSurface& surface, const ShortestPathResult& result,
              std::size_t steps) {
  DrawPath(graph, surface, StyleOf(graph), result, steps);
}

void DrawSpanningTree(const PolyGraph& graph, DrawingSurface& surface,
                      const SpanningTreeResult& result, std::size_t steps) {
  DrawSpanningTree(graph, surface, StyleOf(graph), result, steps);
}

void DrawColouring(const PolyGraph& graph, DrawingSurface& surface, const ColouringResult& result,
                   std::size_t steps) {
  DrawColouring(graph, surface, StyleOf(graph), result, steps);
}

void DrawMaxFlow(const PolyGraph& graph, DrawingSurface& surface, const MaxFlowResult& result,
                 std::size_t steps) {
  DrawMaxFlow(graph, surface, StyleOf(graph), result, steps);
}

void DrawMinimumCut(const PolyGraph& graph, DrawingSurface& surface, const MaxFlowResult& result) {
  DrawMinimumCut(graph, surface, StyleOf(graph), result);
}

void DrawMinCostFlow(const PolyGraph& graph, DrawingSurface& surface,
                     const MinCostFlowResult& result, std::size_t steps) {
  DrawMinCostFlow(graph, surface, StyleOf(graph), result, steps);
}
