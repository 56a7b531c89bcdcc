// Arbitrary cell texts read back from the matrix grid, in every view, into a graph of any
// orientation: the stored values must be what the texts say, and the model stays in its
// limits.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/grid.h"
#include "model/poly_graph.h"
#include "tests/support/table_grid.h"

namespace {

void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

// The matrix panel's grid in memory (a cell outside it throws, which stops the run).
using MemoryGrid = TableGrid;

// What a cell text means, worked out digit by digit: its number when it is a non-empty run of
// the digits 0-9 that fits into 32 bits, otherwise NoEdge.
std::int32_t ExpectedValue(const std::string& text) {
  if (text.empty()) {
    return NoEdge;
  }
  std::size_t first = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      return NoEdge;
    }
  }
  while (first + 1 < text.size() && text[first] == '0') {
    ++first;
  }
  const std::string digits = text.substr(first);
  if (digits.size() > 10 || (digits.size() == 10 && digits > "2147483647")) {
    return NoEdge;
  }
  return static_cast<std::int32_t>(std::stoll(digits));
}

const std::uint8_t Views[] = {WeightsView, FlowView, CostView, CostFlowView};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  PolyGraph g;
  g.Undirected = input.ConsumeBool();
  const int start = input.ConsumeIntegralInRange(0, MaxVertices);
  for (int v = 0; v < start; ++v) {
    g.AddVertex(20 * v, 10);
  }
  g.ComputeExtents();
  for (int i = 0; i < start; ++i) {
    for (int j = 0; j < start; ++j) {
      g.Weights[i][j] = input.ConsumeIntegral<std::int32_t>();
      g.Costs[i][j] = input.ConsumeIntegralInRange<std::int32_t>(0, MaxWeight);
    }
  }
  g.DisplayMode = Views[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
  const bool hadCosts = g.HasCosts = input.ConsumeBool();

  MemoryGrid grid;
  if (input.ConsumeBool()) {
    g.FillGrid(grid);  // the grid as the panel fills it, then edited
  } else {
    grid.Resize(1 + input.ConsumeIntegralInRange(0, MaxVertices),
                1 + input.ConsumeIntegralInRange(0, MaxVertices));
  }
  while (input.remaining_bytes() > 0) {
    const int col = input.ConsumeIntegralInRange(0, grid.ColCount() - 1);
    const int row = input.ConsumeIntegralInRange(0, grid.RowCount() - 1);
    grid.SetCell(col, row, input.ConsumeRandomLengthString(16));
  }

  const PolyGraph before = g;
  g.ReadGrid(grid);

  const int n = std::max(grid.ColCount(), grid.RowCount()) - 1;
  Require(g.VertexCount == n, "count from the larger side");
  Require(g.Weights.Size() == n && g.Costs.Size() == n && g.Flows.Size() == n, "matrix sizes");
  int edges = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const bool inside = j + 1 < grid.ColCount() && i + 1 < grid.RowCount();
      const std::int32_t value = inside ? ExpectedValue(grid.Cell(j + 1, i + 1)) : NoEdge;
      const bool old = i < start && j < start;
      const std::int32_t oldWeight = old ? before.Weights[i][j] : 0;
      const std::int32_t oldCost = old ? before.Costs[i][j] : 0;
      const bool oldArc = !PolyGraph::IsMissingWeight(oldWeight, true);
      bool arc = false;
      switch (g.DisplayMode) {
        case WeightsView:
          Require(g.Weights[i][j] == (value == 0 ? NoEdge : value), "weight as typed");
          Require(g.Weights[i][j] > 0, "a typed weight is positive or NoEdge");
          Require(g.Costs[i][j] == oldCost, "costs kept");
          // An arc is a weight in 1..MaxWeight; a larger one is kept but is no arc.
          arc = !PolyGraph::IsMissingWeight(g.Weights[i][j], true);
          break;
        case CostView:
          Require(g.Weights[i][j] == oldWeight, "weights kept");
          Require(g.Costs[i][j] == (oldArc ? value : oldCost), "cost as typed, only on arcs");
          arc = oldArc;
          break;
        default:
          Require(g.Weights[i][j] == oldWeight && g.Costs[i][j] == oldCost,
                  "flow views store nothing");
          arc = oldArc;
          break;
      }
      if (arc && (!g.Undirected || j > i)) {
        ++edges;
      }
    }
  }
  Require(g.EdgeCount == edges, "edge count");
  Require(g.HasCosts == (hadCosts || g.DisplayMode == CostView || g.DisplayMode == CostFlowView),
          "cost flag");
  Require(g.DisplayMode == before.DisplayMode && g.Undirected == before.Undirected,
          "view and orientation kept");
  return 0;
}
