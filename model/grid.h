// The string grid that FillGrid and ReadGrid talk to: the matrix panel's grid in the
// program, a plain table in tests.
#pragma once

#include <optional>
#include <string>

class PolyGraph;

class StringGrid {
 public:
  virtual ~StringGrid() = default;
  virtual int ColCount() const = 0;
  virtual int RowCount() const = 0;
  virtual void SetColCount(int count) = 0;
  virtual void SetRowCount(int count) = 0;
  virtual int FixedCols() const = 0;
  virtual int FixedRows() const = 0;
  // Cells are addressed column first, as the grid addresses them.
  virtual std::string Cell(int col, int row) const = 0;
  virtual void SetCell(int col, int row, const std::string& text) = 0;
};

// A cell whose text ReadGrid would not take as its number: a capacity or a cost above
// MaxWeight (or beyond 32 bits), or a cost that is no number. Vertices are 0-based.
struct RefusedCell {
  int Row = 0;
  int Col = 0;
  std::string Text;
  bool Cost = false;
};

// The first such cell in row order among those ReadGrid stores in the graph's view (the
// weights view: every cell off the diagonal; the cost view: the cells on an arc); nothing when
// the grid can be read as it stands. An empty or non-numeric capacity is no arc and an empty
// cost is 0, so neither is refused.
std::optional<RefusedCell> FirstRefusedCell(const PolyGraph& graph, const StringGrid& grid);
