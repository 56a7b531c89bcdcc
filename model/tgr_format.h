// The .tgr text format on its own, apart from files: bytes parsed into what a graph file
// holds, a graph formatted as bytes. LoadFromFile and SaveToFile are built on these.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/graph_types.h"
#include "model/matrix_mending.h"

class PolyGraph;

// Everything a graph file says about a graph, as the reader understood it.
struct TgrContents {
  bool Undirected = true;
  int VertexCount = 0;
  std::vector<Point> Positions;  // one per vertex, as written (negative values included)
  ContMatrix Weights;            // 0 and negatives already NoEdge; larger values kept
  ContMatrix Costs;              // 0..MaxWeight; all 0 without a cost section
  bool HasCosts = false;
  int EdgeCount = 0;
  // What the reader changed to make the matrices a graph (see MendMatrices).
  MatrixMending Mending;
};

// A coordinate above this is refused: the picture of a graph would not fit any screen, and
// the sizes computed from it must stay far from the 32-bit limit. Negative coordinates of
// any size are accepted and moved to 0.
constexpr int MaxTgrCoordinate = 10000;
// A graph file is a few hundred bytes; anything longer than this is refused unread.
constexpr std::size_t MaxTgrFileSize = 1 << 20;

// Parses a whole file. On refusal returns nothing and puts into problem a Russian description
// of what is wrong, starting in lower case ("в строке 4 «4x» не целое число").
std::optional<TgrContents> ParseTgr(std::string_view bytes, std::string& problem);

// Replaces the graph's contents with the file's, as a complete load does; fields the file
// does not mention keep their values.
void ApplyTgr(const TgrContents& contents, PolyGraph& graph);

// The file the writer produces for the graph, byte for byte: CR LF line ends, a space after
// every matrix value, the cost line without a line end. The graph's matrices must be
// VertexCount by VertexCount.
std::string FormatTgr(const PolyGraph& graph);
