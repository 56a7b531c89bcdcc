// Drawing what the runs over the graph's structure found, after any number of their steps. The
// graph is only read: every stroke goes to the surface given.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/vertex_palette.h"
#include "model/poly_graph.h"
#include "view/drawing_surface.h"
#include "view/graph_runs.h"
#include "view/picture_geometry.h"

namespace {

// Turns a vertex number into an index for the vectors below. A negative number would wrap to a
// huge index, so callers either check the range first or count up from zero.
std::size_t At(int v) {
  return static_cast<std::size_t>(v);
}

// Coordinates are added and scaled in 64 bits, where sums of int values cannot overflow, and only
// the result comes back to int here. A value beyond the int range stops at its limit instead of
// wrapping to the other side of the picture.
int ToPixel(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The background and the frame, as every picture of the graph begins.
void Clear(const PolyGraph& graph, DrawingSurface& surface) {
  surface.SetBrushColor(graph.BackColor);
  // Rectangle draws its outline in the pen, so the pen has to match the background too; otherwise
  // the cleared image would keep a border in whatever colour was used last.
  surface.SetPenColor(graph.BackColor);
  surface.SetPenStyle(PenStyle::psSolid);
  surface.SetPenWidth(1);
  surface.Rectangle(0, 0, graph.ImageWidth, graph.ImageHeight);
  surface.SetPenColor(graph.FrameColor);
  // With a clear brush the second rectangle is only an outline and leaves the cleared interior
  // alone. The brush stays clear until the next SetBrushColor, which makes it solid again.
  surface.SetBrushStyle(BrushStyle::bsClear);
  surface.Rectangle(0, 0, graph.PictureWidth, graph.PictureHeight);
}

// The vertex numbers in a result are used as indices into the graph's vectors, so the helpers ask
// this before reading Vertices. It also rejects -1, which stands for no vertex.
bool Inside(const PolyGraph& graph, int v) {
  return v >= 0 && v < graph.VertexCount;
}

// How one link is drawn. Callers fill it by position, so the order of the fields matters. The
// dashed form has to stay 1 pixel wide, because a wider pen draws solid and a dimmed link would
// lose its dashes.
struct Stroke {
  TColor Colour = clGray;
  bool Bold = false;  // 2 pixels and solid; else 1 pixel dashed
  bool Arrow = true;  // a head at the head vertex
};

// A line from vertex to vertex, with the label (if any) 4/7 of the way on a box of the
// background.
void DrawLink(const PolyGraph& graph, DrawingSurface& surface, int tail, int head,
              const Stroke& stroke, const std::string& label) {
  // A link with an end outside the graph is left out whole, before any state of the surface
  // changes.
  if (!Inside(graph, tail) || !Inside(graph, head)) {
    return;
  }
  const VertexRec& t = graph.Vertices[tail];
  const VertexRec& h = graph.Vertices[head];
  // Colour, width and style are all set for each link, since the surface keeps what the last
  // operation left; DrawNode, for one, leaves the pen 2 pixels wide.
  surface.SetPenColor(stroke.Colour);
  surface.SetPenWidth(stroke.Bold ? 2 : 1);
  surface.SetPenStyle(stroke.Bold ? PenStyle::psSolid : PenStyle::psDash);
  surface.MoveTo(t.X, t.Y);
  surface.LineTo(h.X, h.Y);
  if (stroke.Arrow) {
    // The head is two strokes, each from a barb to the tip, in the same pen as the line. When
    // ArrowHeadOf gives no value, the line stays without a head.
    if (const std::optional<ArrowHead> a =
            ArrowHeadOf(t.X, t.Y, h.X, h.Y, graph.VertexRadius, ArrowAngle)) {
      surface.MoveTo(a->Barb1.x, a->Barb1.y);
      surface.LineTo(a->Tip.x, a->Tip.y);
      surface.MoveTo(a->Barb2.x, a->Barb2.y);
      surface.LineTo(a->Tip.x, a->Tip.y);
    }
  }
  if (label.empty()) {
    return;
  }
  surface.SetFont(graph.LabelFont);
  surface.SetFontColor(stroke.Colour);
  // Setting the colour also makes the brush solid, so TextOut fills a box behind the label and the
  // line does not run through the text.
  surface.SetBrushColor(graph.BackColor);
  // Weighted 3 for the tail and 4 for the head: from X = 0 to X = 70 the label is centred at (0 +
  // 280) / 7 = 40. The opposite arc gets (210 + 0) / 7 = 30, so the labels of two opposite arcs
  // have different centres.
  const std::int64_t px = (3 * std::int64_t{t.X} + 4 * std::int64_t{h.X}) / 7;
  const std::int64_t py = (3 * std::int64_t{t.Y} + 4 * std::int64_t{h.Y}) / 7;
  // The size is measured in the surface's current font, so the label font has to be set before
  // this. Half the width and half the height are taken off because TextOut places the top-left
  // corner.
  surface.TextOut(ToPixel(px - surface.TextWidth(label) / 2),
                  ToPixel(py - surface.TextHeight(label) / 2), label);
}

// A vertex: a disc of the background with its number, its outline in the colour.
void DrawNode(const PolyGraph& graph, DrawingSurface& surface, int v, TColor colour) {
  // Links run from centre to centre, and the filled disc covers their ends. Vertices therefore
  // have to be drawn after all links.
  if (!Inside(graph, v)) {
    return;
  }
  const std::int64_t x = graph.Vertices[v].X;
  const std::int64_t y = graph.Vertices[v].Y;
  const std::int64_t r = graph.VertexRadius;
  const std::string text = std::to_string(v + 1);
  // The font comes before the measuring below; SetFont also replaces the text colour, so
  // SetFontColor has to follow it.
  surface.SetFont(graph.VertexFont);
  surface.SetPenWidth(1);
  surface.SetPenStyle(PenStyle::psSolid);
  surface.SetPenColor(colour);
  surface.SetBrushColor(graph.BackColor);
  surface.Ellipse(ToPixel(x - r), ToPixel(y - r), ToPixel(x + r), ToPixel(y + r));
  surface.SetFontColor(colour);
  surface.TextOut(ToPixel(x - surface.TextWidth(text) / 2),
                  ToPixel(y - surface.TextHeight(text) / 2), text);
  // The number's filled box may have covered part of the thin outline, so the circle is drawn
  // again, 2 pixels wide. The brush must be clear by now, or this second ellipse would paint over
  // the number.
  surface.SetBrushStyle(BrushStyle::bsClear);
  surface.SetPenWidth(2);
  surface.Ellipse(ToPixel(x - r), ToPixel(y - r), ToPixel(x + r), ToPixel(y + r));
}

// A text above the vertex to its right, on a box of the background.
void DrawNote(const PolyGraph& graph, DrawingSurface& surface, int v, const std::string& text,
              TColor colour) {
  if (!Inside(graph, v) || text.empty()) {
    return;
  }
  surface.SetFont(graph.LabelFont);
  surface.SetFontColor(colour);
  surface.SetBrushColor(graph.BackColor);
  const int r = graph.VertexRadius;
  // The bottom-left corner of the text's box sits at the top-right corner of the square around the
  // vertex. With the vertex at (100, 100), radius 15 and text 12 high, the text starts at (115,
  // 73).
  surface.TextOut(ToPixel(std::int64_t{graph.Vertices[v].X} + r),
                  ToPixel(std::int64_t{graph.Vertices[v].Y} - r - surface.TextHeight(text)), text);
}

// Every edge of the graph once: an undirected edge from its lower vertex, an arc as it runs.
std::vector<std::pair<int, int>> Links(const PolyGraph& graph) {
  std::vector<std::pair<int, int>> links;
  for (int v = 0; v < graph.VertexCount; ++v) {
    // Starting at v + 1 meets each undirected pair once, with v < u. A digraph starts at 0, so v
    // -> u and u -> v are two separate links. A vertex's link to itself is left out.
    for (int u = graph.Undirected ? v + 1 : 0; u < graph.VertexCount; ++u) {
      if (u != v && !PolyGraph::IsMissingWeight(graph.Weights[v][u], true)) {
        links.emplace_back(v, u);
      }
    }
  }
  return links;
}

// The graph's edges dimmed and unlabelled, the ground the run's findings stand out on.
void DrawDimLinks(const PolyGraph& graph, DrawingSurface& surface,
                  const std::set<std::pair<int, int>>& skip = {}) {
  for (const auto& [v, u] : Links(graph)) {
    // Both directions are looked up because Links lists an undirected edge from its lower vertex,
    // while a run may have walked it the other way: the edge {2, 5} must also be skipped when the
    // set holds {5, 2}.
    if (skip.count({v, u}) == 0 && skip.count({u, v}) == 0) {
      DrawLink(graph, surface, v, u, Stroke{clGray, false, !graph.Undirected}, "");
    }
  }
}

TColor Highlight(const PolyGraph& graph) {
  return graph.LabelFont.Color;
}

// Needs a component of 0 or more. Colours repeat when the palette runs out: with 8 entries,
// component 0 gives entry 1, component 6 entry 7, and component 7 gives 1 + 7 % 7 = 1 again.
TColor ComponentColour(int component) {
  // Black is the graph's own colour: the components take the palette from red on.
  return VertexPalette[At(1 + component % (static_cast<int>(VertexPalette.size()) - 1))];
}

std::string Time(const std::optional<std::int64_t>& t) {
  return t ? std::to_string(*t) : "—";
}

}  // namespace

// The step counts tell a caller how far a run can be stepped: DrawRun given this count or more
// draws the finished run.
std::size_t RunSteps(const BreadthFirstResult& r) {
  return r.Steps.size();
}
// Entering and leaving a vertex are separate steps here, so a vertex can account for two.
std::size_t RunSteps(const DepthFirstResult& r) {
  return r.Steps.size();
}
std::size_t RunSteps(const ComponentsResult& r) {
  return r.Steps.size();
}
std::size_t RunSteps(const AllDistancesResult& r) {
  return r.Steps.size();
}
std::size_t RunSteps(const EulerTrailResult& r) {
  return r.Steps.size();
}
std::size_t RunSteps(const TopologicalResult& r) {
  return r.Steps.size();
}

// Replays the first steps to find which vertices are visited and which wait in the queue, then
// paints in layers: dimmed links, tree arcs, vertices, numbers. Each layer may cover the one
// before, so the order matters.
void DrawRun(const PolyGraph& graph, DrawingSurface& surface, const BreadthFirstResult& r,
             std::size_t steps) {
  Clear(graph, surface);
  const std::size_t shown = std::min(steps, r.Steps.size());
  std::set<int> visited;
  std::vector<int> queue;
  for (std::size_t k = 0; k < shown; ++k) {
    visited.insert(r.Steps[k].Vertex);
    // Visited vertices add up over the steps, but the queue is replaced, so only its state after
    // the last shown step remains.
    queue = r.Steps[k].Queue;
  }
  // Before the first step no queue has been recorded; the start vertex alone is shown as waiting.
  if (shown == 0 && r.Start >= 0) {
    queue = {r.Start};
  }
  std::set<int> seen(visited);
  seen.insert(queue.begin(), queue.end());
  std::set<std::pair<int, int>> tree;
  for (const auto& arc : r.TreeArcs()) {
    // A tree arc appears as soon as its head is discovered, that is, when it is visited or still
    // in the queue.
    if (seen.count(arc.second) != 0) {
      tree.insert(arc);
    }
  }
  DrawDimLinks(graph, surface, tree);
  for (const auto& [p, v] : tree) {
    DrawLink(graph, surface, p, v, Stroke{Highlight(graph), true, true}, "");
  }
  for (int v = 0; v < graph.VertexCount; ++v) {
    const bool done = visited.count(v) != 0;
    // Navy for visited, the frame colour for waiting in the queue, gray for not reached yet.
    DrawNode(graph, surface, v, done ? clNavy : seen.count(v) != 0 ? graph.FrameColor : clGray);
  }
  // The note is the vertex's place in the order of visits, counted from 1.
  for (std::size_t k = 0; k < shown; ++k) {
    DrawNote(graph, surface, r.Steps[k].Vertex, std::to_string(k + 1), clNavy);
  }
}

void DrawRun(const PolyGraph& graph, DrawingSurface& surface, const DepthFirstResult& r,
             std::size_t steps) {
  Clear(graph, surface);
  const std::size_t shown = std::min(steps, r.Steps.size());
  // Both vectors hold times by vertex, and 0 means not yet. A step's Time therefore has to be
  // above 0 to show.
  std::vector<int> discovered(At(std::max(graph.VertexCount, 0)), 0);
  std::vector<int> finished(discovered.size(), 0);
  for (std::size_t k = 0; k < shown; ++k) {
    const DepthFirstStep& step = r.Steps[k];
    if (!Inside(graph, step.Vertex)) {
      continue;
    }
    (step.Finished ? finished : discovered)[At(step.Vertex)] = step.Time;
  }
  std::set<std::pair<int, int>> tree;
  for (const auto& arc : r.TreeArcs()) {
    // The tree arcs come from the whole run; only those whose head has been entered within the
    // shown steps are kept.
    if (Inside(graph, arc.second) && discovered[At(arc.second)] > 0) {
      tree.insert(arc);
    }
  }
  DrawDimLinks(graph, surface, tree);
  for (const auto& [p, v] : tree) {
    DrawLink(graph, surface, p, v, Stroke{Highlight(graph), true, true}, "");
  }
  for (int v = 0; v < graph.VertexCount; ++v) {
    const int d = discovered[At(v)];
    const int f = finished[At(v)];
    const TColor colour = f > 0 ? clNavy : d > 0 ? graph.FrameColor : clGray;
    DrawNode(graph, surface, v, colour);
    if (d > 0) {
      // A vertex still open shows only its first time, as in "3/"; once left it shows both, as in
      // "3/8".
      DrawNote(graph, surface, v, std::to_string(d) + "/" + (f > 0 ? std::to_string(f) : ""),
               colour);
    }
  }
}

void DrawRun(const PolyGraph& graph, DrawingSurface& surface, const ComponentsResult& r,
             std::size_t steps) {
  Clear(graph, surface);
  const std::size_t shown = std::min(steps, r.Steps.size());
  // -1 marks a vertex whose component has not been found within the shown steps; it is drawn gray.
  std::vector<int> component(At(std::max(graph.VertexCount, 0)), -1);
  for (std::size_t k = 0; k < shown; ++k) {
    for (const int v : r.Steps[k].Vertices) {
      if (Inside(graph, v)) {
        component[At(v)] = r.Steps[k].Component;
      }
    }
  }
  std::set<std::pair<int, int>> inside;
  for (const auto& [v, u] : Links(graph)) {
    // The test against 0 is needed because two vertices not yet assigned share the value -1 and
    // would otherwise count as one component. Links between different components stay dimmed.
    if (component[At(v)] >= 0 && component[At(v)] == component[At(u)]) {
      inside.insert({v, u});
    }
  }
  DrawDimLinks(graph, surface, inside);
  for (const auto& [v, u] : inside) {
    DrawLink(graph, surface, v, u,
             Stroke{ComponentColour(component[At(v)]), true, !graph.Undirected}, "");
  }
  for (int v = 0; v < graph.VertexCount; ++v) {
    const int c = component[At(v)];
    DrawNode(graph, surface, v, c >= 0 ? ComponentColour(c) : clGray);
  }
}

void DrawRun(const PolyGraph& graph, DrawingSurface& surface, const AllDistancesResult& r,
             std::size_t steps) {
  Clear(graph, surface);
  const bool stepping = steps < r.Steps.size();
  // The intermediate vertex of the last step taken: with steps = 3 it is that of Steps[2]. Before
  // the first step and for the finished run it is -1, which matches no vertex, so nothing is red.
  const int through = stepping && steps > 0 ? r.Steps[steps - 1].Intermediate : -1;
  for (const auto& [v, u] : Links(graph)) {
    const bool touches = v == through || u == through;
    // The labels are the graph's own weights at every step, not the distances found so far.
    DrawLink(graph, surface, v, u,
             Stroke{touches ? clRed : Highlight(graph), true, !graph.Undirected},
             std::to_string(graph.Weights[v][u]));
  }
  for (int v = 0; v < graph.VertexCount; ++v) {
    DrawNode(graph, surface, v, v == through ? clRed : graph.VertexFont.Color);
  }
}

void DrawRun(const PolyGraph& graph, DrawingSurface& surface, const EulerTrailResult& r,
             std::size_t steps) {
  Clear(graph, surface);
  std::vector<std::pair<int, int>> numbered;
  if (steps >= r.Steps.size()) {
    numbered = r.Edges();
  } else {
    for (std::size_t k = 0; k < steps; ++k) {
      // Steps back add no edge and take no number: edge, back, edge gives the labels 1 and 2.
      if (!r.Steps[k].Back) {
        numbered.emplace_back(r.Steps[k].From, r.Steps[k].To);
      }
    }
  }
  // The set only tells DrawDimLinks what to leave out; the numbering needs the vector, which keeps
  // the order.
  const std::set<std::pair<int, int>> walked(numbered.begin(), numbered.end());
  DrawDimLinks(graph, surface, walked);
  for (std::size_t k = 0; k < numbered.size(); ++k) {
    DrawLink(graph, surface, numbered[k].first, numbered[k].second,
             Stroke{Highlight(graph), true, true}, std::to_string(k + 1));
  }
  // The start comes from the finished trail, so it is marked at every step. Without a trail, -1
  // marks no vertex.
  const int first = r.Trail.empty() ? -1 : r.Trail.front();
  for (int v = 0; v < graph.VertexCount; ++v) {
    DrawNode(graph, surface, v, v == first ? graph.FrameColor : graph.VertexFont.Color);
  }
}

void DrawRun(const PolyGraph& graph, DrawingSurface& surface, const TopologicalResult& r,
             std::size_t steps) {
  Clear(graph, surface);
  // A run without steps is never stepping, since even 0 is not below its count; it goes straight
  // to the finished picture.
  if (steps < r.Steps.size()) {
    // Stepping: the vertices taken so far navy with their place in the order, the ready ones
    // blue.
    std::set<int> ready;
    // Places count from 1, which leaves 0 to mean not taken yet.
    std::vector<int> place(At(std::max(graph.VertexCount, 0)), 0);
    for (std::size_t k = 0; k < steps; ++k) {
      if (Inside(graph, r.Steps[k].Vertex)) {
        place[At(r.Steps[k].Vertex)] = static_cast<int>(k) + 1;
      }
      // Replaced at each step, so only the vertices ready after the last one count. With no step
      // taken, the set is empty and every vertex is gray.
      ready = std::set<int>(r.Steps[k].Ready.begin(), r.Steps[k].Ready.end());
    }
    DrawDimLinks(graph, surface);
    for (int v = 0; v < graph.VertexCount; ++v) {
      const TColor colour = place[At(v)] > 0      ? clNavy
                            : ready.count(v) != 0 ? graph.FrameColor
                                                  : clGray;
      DrawNode(graph, surface, v, colour);
      if (place[At(v)] > 0) {
        DrawNote(graph, surface, v, std::to_string(place[At(v)]), colour);
      }
    }
    return;
  }
  std::set<std::pair<int, int>> red;
  std::set<int> redVertices;
  // The critical path if there is one, otherwise the cycle, which may be empty; then nothing is
  // red.
  const std::vector<int>& line = r.Critical ? r.Critical->Path : r.Cycle;
  for (std::size_t k = 0; k < line.size(); ++k) {
    redVertices.insert(line[k]);
    // Neighbours in the list become arcs: 0, 3, 5 gives {0, 3} and {3, 5}. No closing arc is
    // added, so a cycle is red all round only if its list ends with its first vertex again.
    if (k > 0) {
      red.insert({line[k - 1], line[k]});
    }
  }
  for (const auto& [v, u] : Links(graph)) {
    const bool critical = red.count({v, u}) != 0;
    DrawLink(graph, surface, v, u,
             Stroke{critical ? clRed : Highlight(graph), critical, !graph.Undirected},
             std::to_string(graph.Weights[v][u]));
  }
  for (int v = 0; v < graph.VertexCount; ++v) {
    const TColor colour = redVertices.count(v) != 0 ? clRed : graph.VertexFont.Color;
    DrawNode(graph, surface, v, colour);
    // Earliest and Latest are read at the same index, so they have to be equally long.
    if (r.Critical && At(v) < r.Critical->Earliest.size()) {
      DrawNote(graph, surface, v,
               Time(r.Critical->Earliest[At(v)]) + "/" + Time(r.Critical->Latest[At(v)]), colour);
    }
  }
}
