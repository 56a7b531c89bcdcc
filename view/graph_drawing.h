// Drawing a graph on a surface: the style a picture is drawn in, the plain picture of the graph
// (view/rendering.cpp) and the pictures of what an algorithm found, after any number of its
// steps (view/result_drawing.cpp). Drawing only reads the graph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/graph_types.h"

class DrawingSurface;
class PolyGraph;
struct ShortestPathResult;
struct SpanningTreeResult;
struct ColouringResult;
struct MaxFlowResult;
struct MinCostFlowResult;

// How a picture of a graph is drawn, beside the graph itself.
struct PictureStyle {
  std::uint8_t View = WeightsView;  // what the edges' labels say
  bool Editing = false;             // only the edges at the selected vertex stand out
  std::int32_t Selected = -1;       // the vertex drawn on top in the frame colour; -1: none
  int Width = 0;                    // the image the clear covers
  int Height = 0;
  FontSpec VertexFont;
  FontSpec LabelFont;
  TColor BackColor = clWhite;
  TColor FrameColor = clBlue;
  // The flows the flow views label; none: the graph's own.
  std::optional<ContMatrix> Flows;
  // Every pair drawn as an arc from its first vertex, also in an undirected graph.
  bool AsArcs = false;
  // Beneath the picture, under its frame: the whole graph drawn faintly, every arc thin and
  // light gray with its label, so that a picture showing only part of the graph still shows
  // the rest.
  bool Underlay = false;
};

// The style the graph itself holds: its view, editing, selection, image size, fonts, colours.
PictureStyle StyleOf(const PolyGraph& graph);

// ---- The graph (view/rendering.cpp) ----
// The image cleared to the background with the frame around the picture; with Underlay, the
// faint graph between the two.
void ClearPicture(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style);
// The cleared picture, every edge with its label and arrowhead, every vertex, the selected
// vertex on top; nothing for a graph that is not Ready.
void DrawGraph(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style);
// The faint graph's lines and labels.
constexpr TColor UnderlayLineColour = 0xD0D0D0;
constexpr TColor UnderlayTextColour = 0xA0A0A0;
// The faint graph: every arc of a digraph and every edge of a graph once, from its lower
// vertex, thin and light gray, with its weight (in the cost views with its cost); in the flow
// views "flow/capacity", a line below where the flow's own label goes.
void DrawUnderlay(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style);
// The arc a -> b (or, in a digraph without it, b -> a) with its label; false when there is none.
bool DrawEdge(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
              bool highlight, int a, int b);
void DrawVertex(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style, int v,
                TColor colour);
void DrawLine(DrawingSurface& surface, int x1, int y1, int x2, int y2);
void DrawArrow(DrawingSurface& surface, int x1, int y1, int x2, int y2, int barbLength, int angle);
// The head alone of that arrow, in the surface's pen; nothing where the circles overlap.
void DrawArrowHead(DrawingSurface& surface, int x1, int y1, int x2, int y2, int barbLength,
                   int angle);
// An arc's label, centred 4/7 of the way from the tail to the head, in the surface's font.
void DrawArcLabel(DrawingSurface& surface, const VertexRec& tail, const VertexRec& head,
                  const std::string& text);

// The same in the graph's own style.
void ClearPicture(const PolyGraph& graph, DrawingSurface& surface);
void DrawGraph(const PolyGraph& graph, DrawingSurface& surface);
bool DrawEdge(const PolyGraph& graph, DrawingSurface& surface, bool highlight, int a, int b);
void DrawVertex(const PolyGraph& graph, DrawingSurface& surface, int v, TColor colour);

// ---- Results (view/result_drawing.cpp) ----
// Each draws a whole picture: the state after the first `steps` steps of the run, or, with
// AllSteps or any count from the number of steps up, what the command draws for the
// finished run.
// The permanent vertices with the arcs from their predecessors, and the current distance
// beside every vertex; finished: the path, reached vertices navy, the others gray.
void DrawPath(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
              const ShortestPathResult& result, std::size_t steps = AllSteps);
// The edges taken so far and, dimmed, the last one refused; then the vertices.
void DrawSpanningTree(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
                      const SpanningTreeResult& result, std::size_t steps = AllSteps);
// The whole graph, the vertices coloured so far in their palette colours, the others gray.
void DrawColouring(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
                   const ColouringResult& result, std::size_t steps = AllSteps);
// The flow after the first `steps` augmenting paths, in the flow view.
void DrawMaxFlow(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
                 const MaxFlowResult& result, std::size_t steps = AllSteps);
// The finished flow with its minimum cut marked: the cut arcs dashed red, the vertices of
// the source side red.
void DrawMinimumCut(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
                    const MaxFlowResult& result);
// The flow after the first `steps` cheapest paths, in the cost flow view.
void DrawMinCostFlow(const PolyGraph& graph, DrawingSurface& surface, const PictureStyle& style,
                     const MinCostFlowResult& result, std::size_t steps = AllSteps);

// The same in the graph's own style.
void DrawPath(const PolyGraph& graph, DrawingSurface& surface, const ShortestPathResult& result,
              std::size_t steps = AllSteps);
void DrawSpanningTree(const PolyGraph& graph, DrawingSurface& surface,
                      const SpanningTreeResult& result, std::size_t steps = AllSteps);
void DrawColouring(const PolyGraph& graph, DrawingSurface& surface, const ColouringResult& result,
                   std::size_t steps = AllSteps);
void DrawMaxFlow(const PolyGraph& graph, DrawingSurface& surface, const MaxFlowResult& result,
                 std::size_t steps = AllSteps);
void DrawMinimumCut(const PolyGraph& graph, DrawingSurface& surface, const MaxFlowResult& result);
void DrawMinCostFlow(const PolyGraph& graph, DrawingSurface& surface,
                     const MinCostFlowResult& result, std::size_t steps = AllSteps);
