// What the fuzz targets of the readers of other tools' files check: a file either is refused
// with a reason, or becomes a graph a .tgr can hold, which the format's writer writes and the
// reader reads back as the same graph.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "model/exchange_graph.h"
#include "model/poly_graph.h"
#include "model/tgr_format.h"

using ExchangeReader = std::optional<ExchangeGraph> (*)(std::string_view, std::string&);
using ExchangeWriter = std::string (*)(const PolyGraph&);

// CheckReader runs this before ApplyTgr, so a broken limit is reported on the contents themselves
// and not as a later mismatch between two graphs.
inline void CheckContents(const TgrContents& contents) {
  const int n = contents.VertexCount;
  Require(n >= 0 && n <= MaxVertices, "vertex count");
  Require(static_cast<int>(contents.Positions.size()) == n, "a position for each vertex");
  int edges = 0;
  for (int i = 0; i < n; ++i) {
    const Point p = contents.Positions[static_cast<std::size_t>(i)];
    Require(p.x >= 0 && p.y >= 0 && p.x <= MaxTgrCoordinate && p.y <= MaxTgrCoordinate,
            "inside the picture");
    Require(contents.Weights[i][i] == NoEdge, "no loops");
    for (int j = 0; j < n; ++j) {
      const std::int32_t w = contents.Weights[i][j];
      Require(w == NoEdge || (w >= 1 && w <= MaxWeight), "weights");
      Require(contents.Costs[i][j] >= 0 && contents.Costs[i][j] <= MaxWeight, "costs");
      Require(!contents.Undirected || w == contents.Weights[j][i], "undirected is symmetric");
      // An undirected edge fills both [i][j] and [j][i], so it is counted above the diagonal
      // alone: an edge 0-1 adds one, while directed arcs 0->1 and 1->0 add two.
      if (w != NoEdge && (!contents.Undirected || j > i)) {
        ++edges;
      }
    }
  }
  Require(contents.EdgeCount == edges, "edge count");
}

// keepsPositions: the format writes the vertices' places.
inline void CheckReader(std::string_view bytes, ExchangeReader read, ExchangeWriter write,
                        bool keepsPositions) {
  std::string problem;
  const std::optional<ExchangeGraph> graph = read(bytes, problem);
  if (!graph) {
    Require(!problem.empty(), "a refusal says what is wrong");
    return;
  }
  // A file can parse and still not fit a .tgr. On this first pass that is an accepted outcome as
  // long as problem gives a reason; on the second pass below it is a failure.
  const std::optional<TgrContents> contents = MakeTgrContents(*graph, problem);
  if (!contents) {
    Require(!problem.empty(), "a refusal says what is wrong");
    return;
  }
  CheckContents(*contents);
  PolyGraph first;
  ApplyTgr(*contents, first);
  const std::string written = write(first);
  const std::optional<ExchangeGraph> again = read(written, problem);
  // Require prints just its fixed phrase before aborting, so the written text and the reader's
  // reason have to go out first.
  if (!again) {
    std::fprintf(stderr, "%s\nread back: %s\n", written.c_str(), problem.c_str());
  }
  Require(again.has_value(), "a written file reads back");
  const std::optional<TgrContents> back = MakeTgrContents(*again, problem);
  if (!back) {
    std::fprintf(stderr, "%s\nheld back: %s\n", written.c_str(), problem.c_str());
  }
  Require(back.has_value(), "a written graph is one a .tgr holds");
  // The comparison is with the contents the first pass made, not with the input bytes, so a file
  // may be normalised once but must be stable from then on.
  Require(back->Weights == contents->Weights, "same weights");
  Require(!contents->HasCosts || back->Costs == contents->Costs, "same costs");
  Require(back->EdgeCount == contents->EdgeCount, "same arc count");
  // Without edges the matrix is the same for either orientation, so a change is let through there.
  Require(back->Undirected == contents->Undirected || contents->EdgeCount == 0, "same orientation");
  Require(!keepsPositions || back->Positions == contents->Positions, "same positions");
}
