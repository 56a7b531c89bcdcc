// The string grid that FillGrid and ReadGrid talk to: the matrix panel's grid in the
// program, a plain table in tests.
#pragma once

#include <string>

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
