// Moving a matrix of the graph into the matrix grid and back, and the check of what the grid
// holds before it is read. What the grid shows depends on the display mode: weights, costs of
// the arcs, or the computed flows. What is read is mended by the rule every reader follows.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "model/grid.h"
#include "model/matrix_mending.h"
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

// Whether the text of a cell is a number the graph holds as a weight or cost: 0..MaxWeight.
bool HeldNumber(const std::string& text) {
  const std::int32_t value = CellValue(text);
  return IsDigitString(text) && value >= 0 && value <= MaxWeight;
}

// A cost as the cost view reads it: an empty cell is 0.
std::int32_t CostValue(const std::string& text) {
  return HeldNumber(text) ? CellValue(text) : 0;
}

}  // namespace

std::optional<RefusedCell> FirstRefusedCell(const PolyGraph& graph, const StringGrid& grid) {
  const bool weights = graph.DisplayMode == WeightsView;
  const bool costs = graph.DisplayMode == CostView;
  if (!weights && !costs) {
    return std::nullopt;
  }
  for (int i = 0; i < graph.VertexCount; ++i) {
    for (int j = 0; j < graph.VertexCount; ++j) {
      const int col = grid.FixedCols() + j;
      const int row = grid.FixedRows() + i;
      if (i == j || col >= grid.ColCount() || row >= grid.RowCount()) {
        continue;
      }
      const std::string text = grid.Cell(col, row);
      const bool refused = weights ? IsDigitString(text) && !HeldNumber(text)
                                   : !PolyGraph::IsMissingWeight(graph.Weights[i][j], true) &&
                                         !text.empty() && !HeldNumber(text);
      if (refused) {
        return RefusedCell{i, j, text, costs};
      }
    }
  }
  return std::nullopt;
}

void PolyGraph::FillGrid(StringGrid& grid) const {
  FillGrid(grid, Flows);
}

void PolyGraph::FillGrid(StringGrid& grid, const ContMatrix& flows) const {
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
          value = flows[i][j];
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
      const std::string text = inside ? grid.Cell(col, row) : std::string();
      if (DisplayMode == WeightsView) {
        // An arc is a weight in 1..MaxWeight, as the picture draws it; 0, a larger number and
        // any other text are no arc.
        const std::int32_t value = CellValue(text);
        Weights[i][j] = value == 0 || value > MaxWeight ? NoEdge : value;
      } else if (DisplayMode == CostView && !IsMissingWeight(Weights[i][j], true)) {
        Costs[i][j] = CostValue(text);
      }
    }
  }
  if (DisplayMode == WeightsView || DisplayMode == CostView) {
    MendMatrices(Undirected, Weights, Costs);
  }
  EdgeCount = CountArcs(Undirected, Weights);
  if (DisplayMode == CostView || DisplayMode == CostFlowView) {
    HasCosts = true;
  }
}
