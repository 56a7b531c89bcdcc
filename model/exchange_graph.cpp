// What a .tgr can hold of a graph from another tool's file, checked before anything is made
// of it: at most ten vertices, capacities 1..MaxWeight, costs 0..MaxWeight, no loops, no two
// arcs between the same vertices in the same direction, one kind of edge, vertices inside the
// picture.
#include "model/exchange_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/graph_layout.h"
#include "model/import_texts.h"

namespace {

// A number of the file as the user would recognise it: whole numbers without a fraction.
std::string NumberText(double value) {
  // NaN is unequal to itself and infinity fails the size test further down, so without these two
  // branches both would reach the "%.10g" print and show as bare "nan" or "inf".
  if (std::isnan(value)) {
    return Said(ImportTexts::NotANumber);
  }
  if (std::isinf(value)) {
    return Said(value > 0 ? ImportTexts::Infinity : ImportTexts::MinusInfinity);
  }
  char text[64];
  // Below 1e15 a whole double prints exactly and in at most 15 digits: 12.0 becomes "12". Larger
  // or fractional values take the short form, so 1e20 becomes "1e+20" and 2.5 stays "2.5".
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    std::snprintf(text, sizeof text, "%.0f", value);
  } else {
    std::snprintf(text, sizeof text, "%.10g", value);
  }
  return text;
}

// Both bounds are inclusive. 1.5, NaN and infinity fail, and what passes has no fraction for the
// later cast to an integer to drop.
bool IsWholeIn(double value, double lowest, double highest) {
  return std::isfinite(value) && value == std::trunc(value) && value >= lowest && value <= highest;
}

std::string ArcName(const ExchangeGraph& graph, const ExchangeArc& arc) {
  return Said(graph.Undirected ? ImportTexts::EdgeName : ImportTexts::ArcName,
              {VertexName(arc.Tail), VertexName(arc.Head)});
}

}  // namespace

// Indices count from 0 inside and from 1 in messages, so an arc 0 to 2 is reported as 1 and 3.
std::string VertexName(int v) {
  return std::to_string(v + 1);
}

// The checks stop at the first refusal, and problem is written only then.
std::optional<TgrContents> MakeTgrContents(const ExchangeGraph& graph, std::string& problem) {
  const int n = graph.VertexCount;
  // This comes before the matrices are sized. ParseCsv relies on it: for a matrix that is too
  // large it returns the count alone, without arcs.
  if (n > MaxVertices) {
    problem = Said(ImportTexts::TooManyVertices, {std::to_string(n), std::to_string(MaxVertices)});
    return std::nullopt;
  }
  if (graph.Mixed) {
    problem = Said(ImportTexts::Mixed);
    return std::nullopt;
  }
  TgrContents contents;
  contents.Undirected = graph.Undirected;
  contents.VertexCount = n;
  contents.HasCosts = graph.HasCosts;
  contents.Weights.Resize(n);
  contents.Costs.Resize(n);
  // The duplicate check below reads these cells, so they must hold NoEdge before the first arc is
  // stored.
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      contents.Weights[i][j] = NoEdge;
    }
  }
  for (const ExchangeArc& arc : graph.Arcs) {
    // The range is checked first because the steps below use both numbers as matrix indices.
    if (arc.Tail < 0 || arc.Head < 0 || arc.Tail >= n || arc.Head >= n) {
      problem = Said(ImportTexts::NoVertex);
      return std::nullopt;
    }
    // ParseCsv passes a nonzero diagonal cell on as an arc, and it is refused here.
    if (arc.Tail == arc.Head) {
      problem = Said(ImportTexts::Loop, {VertexName(arc.Tail)});
      return std::nullopt;
    }
    if (!IsWholeIn(arc.Capacity, 1, MaxWeight)) {
      problem = Said(ImportTexts::BadWeight,
                     {ArcName(graph, arc), NumberText(arc.Capacity), std::to_string(MaxWeight)});
      return std::nullopt;
    }
    // An arc without a cost counts as 0, which is within the allowed range.
    const double cost = arc.Cost.value_or(0);
    if (!IsWholeIn(cost, 0, MaxWeight)) {
      problem = Said(ImportTexts::BadCost,
                     {ArcName(graph, arc), NumberText(cost), std::to_string(MaxWeight)});
      return std::nullopt;
    }
    // An undirected edge fills both cells, so 2-1 after 1-2 is found here as well. In a directed
    // graph the opposite arc has its own cell and is accepted.
    if (contents.Weights[arc.Tail][arc.Head] != NoEdge) {
      problem = graph.Undirected
                    ? Said(ImportTexts::TwoEdges, {VertexName(std::min(arc.Tail, arc.Head)),
                                                   VertexName(std::max(arc.Tail, arc.Head))})
                    : Said(ImportTexts::TwoArcs, {VertexName(arc.Tail), VertexName(arc.Head)});
      return std::nullopt;
    }
    const auto capacity = static_cast<std::int32_t>(arc.Capacity);
    const auto arcCost = static_cast<std::int32_t>(cost);
    contents.Weights[arc.Tail][arc.Head] = capacity;
    contents.Costs[arc.Tail][arc.Head] = arcCost;
    if (graph.Undirected) {
      contents.Weights[arc.Head][arc.Tail] = capacity;
      contents.Costs[arc.Head][arc.Tail] = arcCost;
    }
    // An undirected edge counts once, although it fills two cells.
    ++contents.EdgeCount;
  }

  // Positions are used all or none: two positions for three vertices send all three to the circle.
  bool placed = static_cast<int>(graph.Positions.size()) == n;
  for (const auto& position : graph.Positions) {
    placed = placed && position.has_value();
  }
  if (!placed) {
    contents.Positions = CircleLayout(n, ImportPictureWidth, ImportPictureHeight, 13);
    return contents;
  }
  for (int v = 0; v < n; ++v) {
    const ExchangePosition& p = *graph.Positions[static_cast<std::size_t>(v)];
    // Rounding comes before the range check, so -0.4 is accepted as 0, while the message shows the
    // unrounded number.
    const double x = std::nearbyint(p.X);
    const double y = std::nearbyint(p.Y);
    // NaN makes each of these comparisons false, so it has to be caught by isfinite before the
    // cast to int.
    if (!std::isfinite(x) || !std::isfinite(y) || x < 0 || y < 0 || x > MaxTgrCoordinate ||
        y > MaxTgrCoordinate) {
      problem = Said(ImportTexts::OutsidePicture, {VertexName(v), NumberText(p.X), NumberText(p.Y),
                                                   std::to_string(MaxTgrCoordinate)});
      return std::nullopt;
    }
    contents.Positions.push_back(Point{static_cast<int>(x), static_cast<int>(y)});
  }
  return contents;
}
