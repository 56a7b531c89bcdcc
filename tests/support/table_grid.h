// A string grid in memory with one fixed column and one fixed row, as the matrix panel's grid
// has: what tests and fuzz targets hand to FillGrid and ReadGrid. A cell outside the grid is a
// fault of the caller and throws.
#pragma once

#include <string>
#include <vector>

#include "model/grid.h"

class TableGrid : public StringGrid {
 public:
  TableGrid() = default;
  TableGrid(int cols, int rows) { Resize(cols, rows); }

  int ColCount() const override { return Cols; }
  int RowCount() const override { return Rows; }
  void SetColCount(int count) override { Resize(count, Rows); }
  void SetRowCount(int count) override { Resize(Cols, count); }
  int FixedCols() const override { return 1; }
  int FixedRows() const override { return 1; }
  std::string Cell(int col, int row) const override { return Line(row).at(Index(col)); }
  void SetCell(int col, int row, const std::string& text) override {
    Cells.at(Index(row)).at(Index(col)) = text;
  }

  void Resize(int cols, int rows) {
    Cols = cols;
    Rows = rows;
    Cells.resize(Index(rows));
    for (auto& line : Cells) {
      line.resize(Index(cols));
    }
  }

 private:
  static std::size_t Index(int i) {
    return i < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(i);
  }
  const std::vector<std::string>& Line(int row) const { return Cells.at(Index(row)); }

  int Cols = 1;
  int Rows = 1;
  std::vector<std::vector<std::string>> Cells{1, std::vector<std::string>(1)};
};
