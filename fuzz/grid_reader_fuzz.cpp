// Arbitrary cell texts read back from the matrix grid, in every view, into a graph of any
// orientation: the stored values must be what the texts say, mended by the readers' rule, and
// the model stays in its limits.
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

bool IsArc(std::int32_t weight) {
  return !PolyGraph::IsMissingWeight(weight, true);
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
  // What each cell gives on its own, then the rule every reader follows: no loops, and in an
  // undirected graph one weight and one cost for each edge (given on one side: both; two
  // different ones: the one above the diagonal).
  const bool reads = g.DisplayMode == WeightsView || g.DisplayMode == CostView;
  std::vector<std::vector<std::int32_t>> weights(n, std::vector<std::int32_t>(n));
  std::vector<std::vector<std::int32_t>> costs(n, std::vector<std::int32_t>(n));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const bool inside = j + 1 < grid.ColCount() && i + 1 < grid.RowCount();
      const std::string text = inside ? grid.Cell(j + 1, i + 1) : std::string();
      const std::int32_t value = ExpectedValue(text);
      const bool old = i < start && j < start;
      weights[i][j] = old ? before.Weights[i][j] : 0;
      costs[i][j] = old ? before.Costs[i][j] : 0;
      if (g.DisplayMode == WeightsView) {
        weights[i][j] = value == 0 || value > MaxWeight ? NoEdge : value;
      } else if (g.DisplayMode == CostView && IsArc(weights[i][j])) {
        costs[i][j] = value <= MaxWeight ? value : 0;  // NoEdge for an empty or unreadable cell
      }
      if (reads && !IsArc(weights[i][j])) {
        weights[i][j] = NoEdge;
      }
    }
  }
  if (reads) {
    for (int i = 0; i < n; ++i) {
      weights[i][i] = NoEdge;
      costs[i][i] = 0;
      for (int j = i + 1; j < n && g.Undirected; ++j) {
        if (IsArc(weights[i][j]) || !IsArc(weights[j][i])) {
          weights[j][i] = weights[i][j];
        } else {
          weights[i][j] = weights[j][i];
        }
        if (IsArc(weights[i][j])) {
          if (costs[i][j] > 0 || costs[j][i] == 0) {
            costs[j][i] = costs[i][j];
          } else {
            costs[i][j] = costs[j][i];
          }
        }
      }
    }
  }
  int edges = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      Require(g.Weights[i][j] == weights[i][j], "weight as typed, then mended");
      Require(g.Costs[i][j] == costs[i][j], "cost as typed, then mended");
      if (g.DisplayMode == WeightsView) {
        Require(g.Weights[i][j] > 0, "a typed weight is positive or NoEdge");
      }
      if (reads) {
        Require(!g.Undirected || g.Weights[i][j] == g.Weights[j][i], "one weight for an edge");
      }
      if (i != j && IsArc(g.Weights[i][j]) && (!g.Undirected || j > i)) {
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
