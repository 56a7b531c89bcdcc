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
#include "view/picture_geometry.h"

namespace {

// The minimum cut is drawn in this colour; the vertices of its source side are filled with
// the pale one.
constexpr TColor CutColour = clRed;
constexpr TColor SourceSideFill = 0xD8D8FF;

TColor PaletteColour(const PolyGraph& graph, int colour) {
  const bool known = colour >= 0 && colour < static_cast<int>(VertexPalette.size());
  return known ? VertexPalette[static_cast<std::size_t>(colour)] : graph.VertexFont.Color;
}

// The whole graph in a flow view with the given flows in place of the graph's own, which come
// back afterwards, as does the view. A result of another vertex count draws what fits.
void DrawFlowPicture(PolyGraph& graph, std::uint8_t mode, ContMatrix flows) {
  flows.Resize(graph.VertexCount);
  std::swap(graph.Flows, flows);
  const std::uint8_t savedMode = std::exchange(graph.DisplayMode, mode);
  graph.DrawGraph();
  graph.DisplayMode = savedMode;
  std::swap(graph.Flows, flows);
}

// A text beside the vertex, above it to the right, on a box of the background.
void DrawVertexNote(PolyGraph& graph, int v, const std::string& text, TColor colour) {
  DrawingSurface* canvas = graph.Canvas;
  if (canvas == nullptr || v < 0 || v >= graph.VertexCount) {
    return;
  }
  canvas->SetFont(graph.LabelFont);
  canvas->SetFontColor(colour);
  canvas->SetBrushColor(graph.BackColor);
  const int r = graph.VertexRadius;
  canvas->TextOut(graph.Vertices[v].X + r, graph.Vertices[v].Y - r - canvas->TextHeight(text),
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
void DrawCutArc(PolyGraph& graph, int tail, int head, std::int32_t flow) {
  DrawingSurface* canvas = graph.Canvas;
  if (canvas == nullptr) {
    return;
  }
  canvas->SetPenColor(CutColour);
  canvas->SetPenWidth(CutWidth);
  canvas->SetPenStyle(PenStyle::psSolid);
  const VertexRec& t = graph.Vertices[tail];
  const VertexRec& h = graph.Vertices[head];
  // The dashes run from centre to centre, as a shaft does; the vertices drawn later cover the
  // ends.
  const double dx = static_cast<double>(std::int64_t{h.X} - t.X);
  const double dy = static_cast<double>(std::int64_t{h.Y} - t.Y);
  const double length = std::sqrt(dx * dx + dy * dy);
  for (double from = 0; from < length; from += CutDash + CutGap) {
    const double to = std::min(from + CutDash, length);
    graph.DrawLine(NearestPixel(t.X + dx * from / length), NearestPixel(t.Y + dy * from / length),
                   NearestPixel(t.X + dx * to / length), NearestPixel(t.Y + dy * to / length));
  }
  canvas->SetPenWidth(2);
  if (const std::optional<ArrowHead> arrow =
          ArrowHeadOf(t.X, t.Y, h.X, h.Y, graph.VertexRadius, ArrowAngle)) {
    graph.DrawLine(arrow->Barb1.x, arrow->Barb1.y, arrow->Tip.x, arrow->Tip.y);
    graph.DrawLine(arrow->Barb2.x, arrow->Barb2.y, arrow->Tip.x, arrow->Tip.y);
  }
  // The label sits where the flow views put it, 4/7 of the way from the tail.
  const std::string text = std::to_string(flow);
  canvas->SetFont(graph.LabelFont);
  canvas->SetFontColor(CutColour);
  canvas->SetBrushColor(graph.BackColor);
  const std::int64_t px = (3 * std::int64_t{t.X} + 4 * std::int64_t{h.X}) / 7;
  const std::int64_t py = (3 * std::int64_t{t.Y} + 4 * std::int64_t{h.Y}) / 7;
  canvas->TextOut(static_cast<int>(px - canvas->TextWidth(text) / 2),
                  static_cast<int>(py - canvas->TextHeight(text) / 2), text);
}

// A vertex of the source side: red on a pale red disc. The surface's brush is left as every
// vertex leaves it, the background's colour.
void DrawSourceSideVertex(PolyGraph& graph, int v) {
  const TColor back = std::exchange(graph.BackColor, SourceSideFill);
  graph.DrawVertex(v, CutColour);
  graph.BackColor = back;
  if (graph.Canvas != nullptr) {
    graph.Canvas->SetBrushColor(back);
    graph.Canvas->SetBrushStyle(BrushStyle::bsClear);
  }
}

bool Inside(const PolyGraph& graph, int u, int v) {
  return u >= 0 && v >= 0 && u < graph.VertexCount && v < graph.VertexCount;
}

}  // namespace

void PolyGraph::DrawPath(const ShortestPathResult& result, std::size_t steps) {
  ClearPicture();
  if (Canvas != nullptr) {
    Canvas->SetFont(LabelFont);
  }
  const bool wasUndirected = Undirected;
  Undirected = false;  // every pair of a path is drawn as an arc pointing away from the start
  if (steps >= result.Steps.size()) {
    // The finished search: the path walked back from the target, then the vertices, navy
    // where the start reaches them and gray elsewhere.
    std::vector<int> pred;
    for (const PathLabel& label : result.Labels) {
      pred.push_back(label.Pred);
    }
    const std::vector<int> path = PathTo(pred, result.Target);
    for (std::size_t k = path.size(); k >= 2; --k) {
      DrawEdge(true, path[k - 2], path[k - 1]);
    }
    for (int v = 0; v < VertexCount; ++v) {
      const bool reached =
          std::find(result.Reached.begin(), result.Reached.end(), v) != result.Reached.end();
      DrawVertex(v, reached ? clNavy : clGray);
    }
  } else {
    // After `steps` vertices became permanent: the arc from each labelled vertex's
    // predecessor, highlighted when the vertex is permanent; each vertex, navy when
    // permanent; and its current distance beside it.
    std::vector<PathLabel> labels(static_cast<std::size_t>(std::max(VertexCount, 0)));
    if (steps > 0) {
      labels = result.Steps[steps - 1].Labels;
    }
    for (std::size_t v = 0; v < labels.size(); ++v) {
      const PathLabel& label = labels[v];
      if (label.Pred >= 0 && label.Dist < NoEdge) {
        DrawEdge(label.Permanent, label.Pred, static_cast<int>(v));
      }
    }
    for (std::size_t v = 0; v < labels.size(); ++v) {
      const TColor colour = labels[v].Permanent ? clNavy : clGray;
      DrawVertex(static_cast<int>(v), colour);
      const std::int32_t dist = labels[v].Dist;
      DrawVertexNote(*this, static_cast<int>(v), dist < NoEdge ? std::to_string(dist) : "∞",
                     colour);
    }
  }
  Undirected = wasUndirected;
}

void PolyGraph::DrawSpanningTree(const SpanningTreeResult& result, std::size_t steps) {
  ClearPicture();
  if (result.Component.empty()) {
    return;  // nothing was computed: the frame alone
  }
  const std::size_t shown = std::min(steps, result.Steps.size());
  for (std::size_t k = 0; k < shown; ++k) {
    if (result.Steps[k].Taken) {
      DrawEdge(true, result.Steps[k].Edge.first, result.Steps[k].Edge.second);
    }
  }
  if (shown > 0 && shown < result.Steps.size() && !result.Steps[shown - 1].Taken) {
    DrawEdge(false, result.Steps[shown - 1].Edge.first, result.Steps[shown - 1].Edge.second);
  }
  for (int v = 0; v < VertexCount; ++v) {
    DrawVertex(v, VertexFont.Color);
  }
}

void PolyGraph::DrawColouring(const ColouringResult& result, std::size_t steps) {
  DrawGraph();
  if (steps >= result.Steps.size()) {
    for (int v = 0; v < VertexCount; ++v) {
      const auto index = static_cast<std::size_t>(v);
      DrawVertex(v, PaletteColour(*this, index < result.Colour.size() ? result.Colour[index] : -1));
    }
    return;
  }
  // The vertices still to be coloured gray, so that none of them passes for black (colour 0).
  for (int v = 0; v < VertexCount; ++v) {
    DrawVertex(v, clGray);
  }
  for (std::size_t k = 0; k < steps; ++k) {
    DrawVertex(result.Steps[k].Vertex, PaletteColour(*this, result.Steps[k].Colour));
  }
}

void PolyGraph::DrawMaxFlow(const MaxFlowResult& result, std::size_t steps) {
  DrawFlowPicture(*this, FlowView,
                  steps >= result.Paths.size() ? result.Flows : result.FlowsAfter(steps));
}

void PolyGraph::DrawMinimumCut(const MaxFlowResult& result) {
  // The cut arcs are left out of the flow picture and drawn apart over it; the vertices then
  // come again on top, those of the source side red.
  ContMatrix flows = result.Flows;
  flows.Resize(VertexCount);
  for (const auto& [u, v] : result.Cut.Arcs) {
    if (Inside(*this, u, v)) {
      flows[u][v] = 0;
      flows[v][u] = 0;
    }
  }
  DrawFlowPicture(*this, FlowView, flows);
  for (const auto& [u, v] : result.Cut.Arcs) {
    if (Inside(*this, u, v) && u < result.Flows.Size() && v < result.Flows.Size()) {
      DrawCutArc(*this, u, v, result.Flows[u][v]);
    }
  }
  for (int v = 0; v < VertexCount; ++v) {
    const std::vector<int>& side = result.Cut.SourceSide;
    if (std::find(side.begin(), side.end(), v) != side.end()) {
      DrawSourceSideVertex(*this, v);
    } else {
      DrawVertex(v, v == SelFirst ? FrameColor : VertexFont.Color);
    }
  }
}

void PolyGraph::DrawMinCostFlow(const MinCostFlowResult& result, std::size_t steps) {
  DrawFlowPicture(*this, CostFlowView,
                  steps >= result.Paths.size() ? result.Flows : result.FlowsAfter(steps));
}
