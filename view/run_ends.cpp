// The ends of a window's runs and their marks on the picture.
#include "view/run_ends.h"

#include <string>

#include "model/poly_graph.h"
#include "view/drawing_surface.h"
#include "view/protocol_texts.h"
#include "view/protocol_words.h"

namespace {

constexpr TColor SourceColour = 0x008000;  // green
constexpr TColor SinkColour = 0x0000C0;    // dark red
constexpr int RingGap = 4;                 // between the vertex and its ring

std::vector<VertexRec> PlacesOf(const PolyGraph& graph) {
  std::vector<VertexRec> places;
  for (int v = 0; v < graph.VertexCount; ++v) {
    places.push_back(graph.Vertices[v]);
  }
  return places;
}

void DrawEnd(const PolyGraph& graph, int v, TColor colour, const std::string& letter,
             DrawingSurface& surface) {
  if (v < 0 || v >= graph.VertexCount) {
    return;
  }
  const int r = graph.VertexRadius + RingGap;
  const int x = graph.Vertices[v].X;
  const int y = graph.Vertices[v].Y;
  surface.SetPenStyle(PenStyle::psSolid);
  surface.SetPenWidth(2);
  surface.SetPenColor(colour);
  surface.SetBrushStyle(BrushStyle::bsClear);
  surface.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
  surface.SetFont(graph.LabelFont);
  surface.SetFontColor(colour);
  const std::string& text = letter;
  surface.TextOut(x - r - surface.TextWidth(text), y - r - surface.TextHeight(text) / 2, text);
  surface.SetPenWidth(1);
}

}  // namespace

int RunEnds::Source(int vertexCount) const {
  return ChosenSource >= 0 && ChosenSource < vertexCount ? ChosenSource : 0;
}

int RunEnds::Sink(int vertexCount) const {
  return ChosenSink >= 0 && ChosenSink < vertexCount ? ChosenSink : vertexCount - 1;
}

bool RunEnds::Choose(const PolyGraph& graph, int source, int sink) {
  const int n = graph.VertexCount;
  int newSource = source >= 0 ? source : Source(n);
  int newSink = sink >= 0 ? sink : Sink(n);
  // One end chosen on the vertex of the other: the two change places.
  if (sink < 0 && newSource == Sink(n)) {
    newSink = Source(n);
  } else if (source < 0 && newSink == Source(n)) {
    newSource = Sink(n);
  }
  if (newSource >= n || newSink >= n || newSource == newSink) {
    return false;
  }
  ChosenSource = newSource;
  ChosenSink = newSink;
  Remember(graph);
  return true;
}

void RunEnds::Reset() {
  ChosenSource = -1;
  ChosenSink = -1;
  Places.clear();
}

void RunEnds::Remember(const PolyGraph& graph) {
  Places = PlacesOf(graph);
}

bool RunEnds::Follow(const PolyGraph& graph) {
  if (!Chosen()) {
    return false;
  }
  const std::vector<VertexRec> now = PlacesOf(graph);
  std::vector<int> moved(Places.size(), -1);  // where each vertex checked last stands now
  if (now.size() >= Places.size()) {
    // Vertices were added after the others, or moved: every one keeps its number.
    for (std::size_t v = 0; v < Places.size(); ++v) {
      moved[v] = static_cast<int>(v);
    }
  } else {
    // Vertices went: the others keep their order, and their places tell which went.
    std::size_t j = 0;
    for (std::size_t v = 0; v < Places.size() && j < now.size(); ++v) {
      if (Places[v] == now[j]) {
        moved[v] = static_cast<int>(j++);
      }
    }
    if (j < now.size()) {
      // The places do not tell (vertices moved as well): the numbers that remain stay.
      for (std::size_t v = 0; v < Places.size(); ++v) {
        moved[v] = v < now.size() ? static_cast<int>(v) : -1;
      }
    }
  }
  const auto follow = [&moved](int v) {
    return v >= 0 && static_cast<std::size_t>(v) < moved.size() ? moved[v] : -1;
  };
  const int source = ChosenSource >= 0 ? follow(ChosenSource) : 0;
  const int sink = ChosenSink >= 0 ? follow(ChosenSink) : -1;
  const bool lost = source < 0 || (ChosenSink >= 0 && sink < 0) ||
                    (ChosenSink >= 0 ? sink : graph.VertexCount - 1) == source;
  if (lost) {
    Reset();
    return true;
  }
  ChosenSource = ChosenSource >= 0 ? source : -1;
  ChosenSink = sink;
  Remember(graph);
  return false;
}

void DrawRunEnds(const PolyGraph& graph, int source, int sink, DrawingSurface& surface) {
  DrawEnd(graph, source, SourceColour, Word(ProtocolTexts::SourceMark), surface);
  DrawEnd(graph, sink, SinkColour, Word(ProtocolTexts::SinkMark), surface);
}
