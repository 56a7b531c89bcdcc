// A graph as another tool's file describes it, before it becomes a document: vertices in the
// file's order, perhaps with positions, and arcs with whatever numbers the file gave. The
// readers of GraphML, DOT and CSV fill one; MakeTgrContents checks that a .tgr can hold it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/tgr_format.h"

struct ExchangeArc {
  int Tail = 0;
  int Head = 0;
  // As the file wrote them; checked against 1..MaxWeight and 0..MaxWeight only when the graph
  // becomes a document.
  double Capacity = 1;
  std::optional<double> Cost;
};

struct ExchangePosition {
  double X = 0;
  double Y = 0;
};

struct ExchangeGraph {
  bool Undirected = false;
  // A graph whose edges are partly directed and partly not, as GraphML allows.
  bool Mixed = false;
  int VertexCount = 0;
  // One per vertex, or empty when the file gave none: the vertices then go on a circle.
  std::vector<std::optional<ExchangePosition>> Positions;
  std::vector<ExchangeArc> Arcs;
  // The file names costs at all (a cost key, a cost block), even if every arc lacks one.
  bool HasCosts = false;
};

// The picture a graph without positions is laid out in, and the room kept at its edges.
constexpr int ImportPictureWidth = 760;
constexpr int ImportPictureHeight = 400;

// The graph as a .tgr holds it, or nothing with a Russian description of what a .tgr cannot
// hold, starting in lower case ("в нём 12 вершин, а в графе может быть не больше 10"). Vertices
// without a position are all put on a circle.
std::optional<TgrContents> MakeTgrContents(const ExchangeGraph& graph, std::string& problem);

// Vertex number v as the user reads it (from 1).
std::string VertexName(int v);
