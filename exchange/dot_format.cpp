// The DOT writer, and the reader over libcgraph: the library parses, this file only reads the
// nodes, edges and attributes of the graph it built.
#include "exchange/dot_format.h"

#include <graphviz/cgraph.h>

#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "exchange/dot_texts.h"
#include "model/file_messages.h"
#include "model/poly_graph.h"

// libcgraph's lexer: forgets the rest of the text it was reading, so that the next file starts
// afresh (the library's parser reads one graph and keeps what follows it for the next read).
extern "C" int aaglex_destroy(void);

namespace {

constexpr std::size_t MaxQuoted = 40;

// What libcgraph reported while it parsed, instead of its printing it on the terminal.
std::string LibraryMessages;

int KeepMessage(char* message) {
  if (LibraryMessages.size() < 400) {
    LibraryMessages += message;
  }
  return 0;
}

bool ReadNumber(std::string_view text, double& value) {
  while (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  while (!text.empty() && text.back() == ' ') {
    text.remove_suffix(1);
  }
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && stop == text.data() + text.size();
}

// The attribute's value, or nothing when the object does not set it.
std::optional<std::string> Attribute(void* object, const char* name) {
  char* value = agget(object, const_cast<char*>(name));
  if (value == nullptr || *value == '\0') {
    return std::nullopt;
  }
  return std::string(value);
}

struct GraphCloser {
  void operator()(Agraph_t* graph) const { agclose(graph); }
};

std::string Label(const PolyGraph& graph, int i, int j) {
  std::string label = std::to_string(graph.Weights[i][j]);
  if (graph.HasCosts) {
    label += "(" + std::to_string(graph.Costs[i][j]) + ")";
  }
  return label;
}

}  // namespace

std::string FormatDot(const PolyGraph& graph) {
  const char* const link = graph.Undirected ? " -- " : " -> ";
  std::string out = graph.Undirected ? "graph G {\n" : "digraph G {\n";
  out += "  node [shape=circle];\n";
  for (int v = 0; v < graph.VertexCount; ++v) {
    out += "  " + std::to_string(v + 1) + " [pos=\"" + std::to_string(graph.Vertices[v].X) + "," +
           std::to_string(graph.Vertices[v].Y) + "!\"];\n";
  }
  for (int i = 0; i < graph.VertexCount; ++i) {
    for (int j = graph.Undirected ? i + 1 : 0; j < graph.VertexCount; ++j) {
      if (PolyGraph::IsMissingWeight(graph.Weights[i][j], true)) {
        continue;
      }
      out += "  " + std::to_string(i + 1) + link + std::to_string(j + 1) +
             " [capacity=" + std::to_string(graph.Weights[i][j]);
      if (graph.HasCosts) {
        out += ", cost=" + std::to_string(graph.Costs[i][j]);
      }
      out += ", label=\"" + Label(graph, i, j) + "\"];\n";
    }
  }
  out += "}\n";
  return out;
}

std::optional<ExchangeGraph> ParseDot(std::string_view bytes, std::string& problem) {
  const std::string text(bytes);
  LibraryMessages.clear();
  const agusererrf previous = agseterrf(KeepMessage);
  std::unique_ptr<Agraph_t, GraphCloser> parsed(agmemread(text.c_str()));
  // Whatever follows the graph is read as from an empty file: a second graph, or text that is
  // none, is a file this reader refuses.
  bool more = false;
  if (parsed) {
    const std::size_t said = LibraryMessages.size();
    std::unique_ptr<Agraph_t, GraphCloser> next(agmemread(""));
    more = next != nullptr || LibraryMessages.size() != said;
  }
  aaglex_destroy();
  agseterrf(previous);
  agreseterrors();
  if (more) {
    problem = Said(DotTexts::TextAfterGraph);
    return std::nullopt;
  }
  if (!parsed) {
    std::string said = LibraryMessages;
    while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) {
      said.pop_back();
    }
    problem =
        said.empty() ? Said(DotTexts::NoGraph) : Said(DotTexts::NotDot, {QuotedText(said, 120)});
    return std::nullopt;
  }
  Agraph_t* g = parsed.get();
  ExchangeGraph graph;
  graph.Undirected = agisdirected(g) == 0;
  graph.VertexCount = agnnodes(g);
  if (graph.VertexCount > MaxVertices) {
    return graph;  // refused with its count
  }
  // The vertices in the order the file names them.
  std::vector<Agnode_t*> nodes;
  std::map<Agnode_t*, int> numbers;
  for (Agnode_t* node = agfstnode(g); node != nullptr; node = agnxtnode(g, node)) {
    numbers.emplace(node, static_cast<int>(nodes.size()));
    nodes.push_back(node);
  }

  // Positions Graphviz laid out have y growing upwards inside the bounding box.
  double top = 0;
  bool upright = false;
  if (const std::optional<std::string> box = Attribute(g, "bb")) {
    const std::size_t last = box->rfind(',');
    upright = last != std::string::npos && ReadNumber(std::string_view(*box).substr(last + 1), top);
  }
  graph.Positions.resize(nodes.size());
  for (int v = 0; v < static_cast<int>(nodes.size()); ++v) {
    Agnode_t* node = nodes[static_cast<std::size_t>(v)];
    const std::optional<std::string> pos = Attribute(node, "pos");
    if (!pos) {
      continue;
    }
    std::string_view place = *pos;
    const bool pinned = !place.empty() && place.back() == '!';
    if (pinned) {
      place.remove_suffix(1);
    }
    const std::size_t comma = place.find(',');
    std::size_t end = place.find(',', comma == std::string_view::npos ? comma : comma + 1);
    if (end == std::string_view::npos) {
      end = place.size();
    }
    ExchangePosition p;
    if (comma == std::string_view::npos || !ReadNumber(place.substr(0, comma), p.X) ||
        !ReadNumber(place.substr(comma + 1, end - comma - 1), p.Y)) {
      problem = Said(DotTexts::BadPosition, {VertexName(v), QuotedText(*pos, MaxQuoted)});
      return std::nullopt;
    }
    if (!pinned && upright) {
      p.Y = top - p.Y;
    }
    graph.Positions[static_cast<std::size_t>(v)] = p;
  }
  for (int tail = 0; tail < static_cast<int>(nodes.size()); ++tail) {
    Agnode_t* node = nodes[static_cast<std::size_t>(tail)];
    for (Agedge_t* edge = agfstout(g, node); edge != nullptr; edge = agnxtout(g, edge)) {
      ExchangeArc arc;
      arc.Tail = tail;
      arc.Head = numbers.at(aghead(edge));
      const std::string name = "(" + VertexName(arc.Tail) + ", " + VertexName(arc.Head) + ")";
      std::optional<std::string> capacity = Attribute(edge, "capacity");
      if (!capacity) {
        capacity = Attribute(edge, "weight");
      }
      if (capacity && !ReadNumber(*capacity, arc.Capacity)) {
        problem = Said(DotTexts::BadWeight, {name, QuotedText(*capacity, MaxQuoted)});
        return std::nullopt;
      }
      if (const std::optional<std::string> cost = Attribute(edge, "cost")) {
        double value = 0;
        if (!ReadNumber(*cost, value)) {
          problem = Said(DotTexts::BadCost, {name, QuotedText(*cost, MaxQuoted)});
          return std::nullopt;
        }
        arc.Cost = value;
        graph.HasCosts = true;
      }
      graph.Arcs.push_back(arc);
    }
  }
  return graph;
}
