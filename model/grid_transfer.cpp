// Moving a matrix of the graph into the matrix grid and back. What the grid shows depends on
// the display mode: weights, costs of the arcs, or the computed flows.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "model/grid.h"
#include "model/poly_graph.h"

namespace {

// The number a cell holds: its digits as a number, or NoEdge for every other text, and for
// digits too many for a 32-bit integer.
std::int32_t CellValue(const std::string& text) {
  if (!IsDigitString(text)) {
    return NoEdge;
  }
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return NoEdge;
  }
  return value;
}

}  // namespace

void PolyGraph::FillGrid(StringGrid& grid) const {
  const int n = VertexCount;
  const int f = grid.FixedCols();
  grid.SetColCount(f + n);
  grid.SetRowCount(f + n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      std::int32_t value = 0;
      switch (DisplayMode) {
        case FlowView:
        case CostFlowView:
          value = Flows[i][j];
          break;
        case CostView:
          value = IsMissingWeight(Weights[i][j], true) ? 0 : Costs[i][j];
          break;
        default:
          value = Weights[i][j];
          break;
      }
      if (value == NoEdge) {
        value = 0;
      }
      grid.SetCell(f + j, f + i, std::to_string(value));
    }
  }
}

void PolyGraph::ReadGrid(const StringGrid& grid) {
  const int fixedCols = grid.FixedCols();
  const int fixedRows = grid.FixedRows();
  // The vertex table holds at most ten vertices, whatever size a grid has.
  const int n = std::clamp(std::max(grid.ColCount() - fixedCols, grid.RowCount() - fixedRows), 0,
                           MaxVertices);
  SetVertexCount(n);
  if (SelFirst >= n || SelSecond >= n) {
    SelFirst = -1;
    SelSecond = -1;
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int col = fixedCols + j;
      const int row = fixedRows + i;
      // A grid narrower one way than the other has empty cells there.
      const bool inside = col < grid.ColCount() && row < grid.RowCount();
      std::int32_t value = inside ? CellValue(grid.Cell(col, row)) : NoEdge;
      if (DisplayMode == WeightsView && value == 0) {
        value = NoEdge;
      }
      // An arc is a weight in 1..MaxWeight, as the picture draws it; a larger number is kept
      // as read and counts as no arc.
      const bool holdsArc =
          !IsMissingWeight(DisplayMode == WeightsView ? value : Weights[i][j], true);
      if (holdsArc && (!Undirected || j > i)) {
        ++EdgeCount;
      }
      if (DisplayMode == WeightsView) {
        Weights[i][j] = value;
      } else if (DisplayMode == CostView && !IsMissingWeight(Weights[i][j], true)) {
        Costs[i][j] = value;
      }
    }
  }
  if (DisplayMode == CostView || DisplayMode == CostFlowView) {
    HasCosts = true;
  }
}
